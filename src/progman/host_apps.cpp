// On a display, a group of the host's applications, made at each start from the freedesktop
// desktop entries in the host's /usr/share/applications and the user's own
// (~/.local/share/applications). It has no group file: it is never
// written, and nothing of it reaches the world's own group files.
#include "progman.h"

#include "desktop_entry.h"

#include <stdio.h>
#include <string.h>

#define HOST_APPLICATIONS "Z:\\USR\\SHARE\\APPLICATIONS"

// Desktop entries are small; a larger file is left out rather than read in part. It lives once,
// like the groups.
static char entryText[16384];
// The icons of the entries, by item, until the group takes them.
static HICON entryIcons[MAX_ITEMS];

static BOOL ReadEntry(const char* folder, const char* fileName, PROGRAMITEM* item)
{
    char path[GROUP_PATH_SIZE + 128];
    int length = snprintf(path, sizeof(path), "%s\\%s", folder, fileName);
    if (length < 0 || length >= (int)sizeof(path)) return FALSE;
    HFILE file = _lopen(path, OF_READ);
    if (file == HFILE_ERROR) return FALSE;
    UINT read = _lread(file, entryText, sizeof(entryText));
    _lclose(file);
    if (read == (UINT)-1 || read == sizeof(entryText)) return FALSE;
    return ReadDesktopEntry(entryText, (int)read, item);
}

// The entries of one folder, in the order of their file names, as long as the group has room.
static void AddEntriesOf(const char* folder, PROGRAMGROUP* group)
{
    char pattern[GROUP_PATH_SIZE + 128];
    char name[128];
    int length = snprintf(pattern, sizeof(pattern), "%s\\*.DESKTOP", folder);
    if (length < 0 || length >= (int)sizeof(pattern)) return;
    if (DosFindFirst(pattern, name, sizeof(name)) != 0) return;
    do {
        if (group->itemCount == MAX_ITEMS ||
            !ReadEntry(folder, name, &group->items[group->itemCount]))
            continue;
        // The entry's own icon, from the host's icon theme, where there is one.
        char path[GROUP_PATH_SIZE + 128];
        snprintf(path, sizeof(path), "%s\\%s", folder, name);
        HICON icon = ExtractIcon(hinstProgman, path, 0);
        entryIcons[group->itemCount++] = icon > 1 ? icon : 0;
    } while (DosFindNext(name, sizeof(name)) == 0);
}

// The user's own folder of entries, under HOME of the DOS environment (a Z: path on a display).
static BOOL UserEntriesFolder(char* folder, int size)
{
    for (const char* variable = GetDOSEnvironment(); *variable; variable += strlen(variable) + 1) {
        if (strncmp(variable, "HOME=", 5) != 0) continue;
        int length =
            snprintf(folder, (size_t)size, "%s\\.local\\share\\applications", variable + 5);
        return length > 0 && length < size;
    }
    return FALSE;
}

void MakeHostApplicationsGroup()
{
    char folder[GROUP_PATH_SIZE + 64];
    if (groupCount == MAX_GROUPS) return;
    GROUPWINDOW* group = &groupWindows[groupCount];
    memset(group, 0, sizeof(*group));
    memset(entryIcons, 0, sizeof(entryIcons));
    strcpy(group->group.name, "Applications");
    group->group.showCommand = SW_SHOWNORMAL;
    // The user's own entries come first, where the group's window shows them without scrolling.
    if (UserEntriesFolder(folder, sizeof(folder))) AddEntriesOf(folder, &group->group);
    AddEntriesOf(HOST_APPLICATIONS, &group->group);
    if (group->group.itemCount == 0) return;
    group->selected = 0;
    LoadItemIcons(group);
    for (int i = 0; i < group->group.itemCount; ++i)
        if (entryIcons[i]) group->icons[i] = entryIcons[i];
    CreateGroupWindow(group, groupCount);
    ++groupCount;
}
