// On a display, a group of the host's applications, made at each start from what the machine
// gives of the host's freedesktop desktop entries (the user's own and /usr/share/applications).
// It has no group file: it is never written, and nothing of it reaches the world's own group
// files.
#include "progman.h"

#include <string.h>

// The item of one application, or FALSE when its title, command line or directory does not fit
// an item whole: it is left out rather than started as another command.
static BOOL TakeApplication(int index, PROGRAMITEM* item)
{
    memset(item, 0, sizeof(*item));
    return GetHostApplication(index, item->description, sizeof(item->description),
                              item->commandLine, sizeof(item->commandLine), item->workingDirectory,
                              sizeof(item->workingDirectory));
}

void MakeHostApplicationsGroup()
{
    if (groupCount == MAX_GROUPS) return;
    GROUPWINDOW* group = &groupWindows[groupCount];
    memset(group, 0, sizeof(*group));
    strcpy(group->group.name, "Applications");
    group->group.showCommand = SW_SHOWNORMAL;
    // The icons of the applications, by item, until the group takes them.
    HICON icons[MAX_ITEMS];
    int count = GetHostApplicationCount();
    for (int i = 0; i < count && group->group.itemCount < MAX_ITEMS; ++i) {
        if (!TakeApplication(i, &group->group.items[group->group.itemCount])) continue;
        icons[group->group.itemCount++] = ExtractHostApplicationIcon(hinstProgman, i);
    }
    if (group->group.itemCount == 0) return;
    group->selected = 0;
    LoadItemIcons(group);
    for (int i = 0; i < group->group.itemCount; ++i)
        if (icons[i]) group->icons[i] = icons[i];
    CreateGroupWindow(group, groupCount);
    ++groupCount;
}
