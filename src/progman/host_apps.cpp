// On a display, a group of the host's applications, made at each start from the freedesktop
// desktop entries in the host's /usr/share/applications. It has no group file: it is never
// written, and nothing of it reaches the world's own group files.
#include "progman.h"

#include "desktop_entry.h"

#include <stdio.h>
#include <string.h>

#define HOST_APPLICATIONS "Z:\\USR\\SHARE\\APPLICATIONS"

// Desktop entries are small; a larger file is left out rather than read in part. It lives once,
// like the groups.
static char entryText[16384];

static BOOL ReadEntry(const char* fileName, PROGRAMITEM* item)
{
    char path[GROUP_PATH_SIZE + 64];
    int length = snprintf(path, sizeof(path), "%s\\%s", HOST_APPLICATIONS, fileName);
    if (length < 0 || length >= (int)sizeof(path)) return FALSE;
    HFILE file = _lopen(path, OF_READ);
    if (file == HFILE_ERROR) return FALSE;
    UINT read = _lread(file, entryText, sizeof(entryText));
    _lclose(file);
    if (read == (UINT)-1 || read == sizeof(entryText)) return FALSE;
    return ReadDesktopEntry(entryText, (int)read, item);
}

void MakeHostApplicationsGroup()
{
    char name[128];
    if (groupCount == MAX_GROUPS) return;
    if (DosFindFirst(HOST_APPLICATIONS "\\*.DESKTOP", name, sizeof(name)) != 0) return;
    GROUPWINDOW* group = &groupWindows[groupCount];
    memset(group, 0, sizeof(*group));
    strcpy(group->group.name, "Applications");
    group->group.showCommand = SW_SHOWNORMAL;
    do {
        PROGRAMGROUP* g = &group->group;
        if (g->itemCount < MAX_ITEMS && ReadEntry(name, &g->items[g->itemCount])) ++g->itemCount;
    } while (DosFindNext(name, sizeof(name)) == 0);
    if (group->group.itemCount == 0) return;
    group->selected = 0;
    LoadItemIcons(group);
    CreateGroupWindow(group, groupCount);
    ++groupCount;
}
