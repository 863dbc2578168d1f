// PROGMAN.INI: the options, the main window's place and the list of group files, read at start
// and, with Save Settings on Exit, written back at the end of the session with each group's
// place and state.
#include "progman.h"

#include <stdio.h>
#include <string.h>

static BOOL ReadOption(const char* key, BOOL defaultValue)
{
    // A missing key gives the default, and a number other than 0 counts as on.
    return GetPrivateProfileInt("Settings", key, defaultValue, PROGMAN_INI) != 0;
}

void ReadSettings()
{
    autoArrange = ReadOption("AutoArrange", TRUE);
    minimizeOnUse = ReadOption("MinOnRun", FALSE);
    saveSettings = ReadOption("SaveSettings", TRUE);
}

static void TellBrokenGroup(const char* path, const char* why)
{
    snprintf(textBuffer, sizeof(textBuffer),
             "The group file %s cannot be used: %s. Program Manager leaves the file as it is.",
             path, why);
    MessageBox(hwndProgman, textBuffer, PROGMAN_NAME, MB_OK | MB_ICONEXCLAMATION);
}

static void LoadGroup(const char* key, int number)
{
    // One character more than a path may take, so that a name too long shows as a length of
    // GROUP_PATH_SIZE or more instead of being cut to one that seems to fit.
    char path[GROUP_PATH_SIZE + 1];
    char error[ERROR_TEXT_SIZE];
    int length = ReadGroupPath(key, path);
    if (length == 0) return;
    if (length >= GROUP_PATH_SIZE) {
        TellBrokenGroup(path, "its name is longer than 79 characters");
        return;
    }
    if (groupCount == MAX_GROUPS) {
        TellBrokenGroup(path, "Program Manager shows 16 groups at most");
        return;
    }
    // The group is built in the first free slot, which counts only once groupCount goes up at the
    // end. A file that cannot be loaded therefore leaves no gap: the next group clears the slot
    // and uses it.
    GROUPWINDOW* group = &groupWindows[groupCount];
    memset(group, 0, sizeof(*group));
    if (!LoadGroupFile(path, &group->group, error, sizeof(error))) {
        TellBrokenGroup(path, error);
        return;
    }
    strcpy(group->file, path);
    group->key = number;
    // The first item starts out selected; an empty group has -1.
    group->selected = group->group.itemCount > 0 ? 0 : -1;
    LoadItemIcons(group);
    CreateGroupWindow(group, groupCount);
    ++groupCount;
}

void LoadGroups()
{
    static thread_local char keys[GROUP_KEYS_SIZE];
    ReadGroupKeys(keys, sizeof(keys));
    // The keys lie one after another, each ended by a zero, and an empty string closes the list;
    // each step skips a key and its zero. Keys without a positive group number are passed over.
    for (const char* key = keys; *key; key += strlen(key) + 1) {
        int number = GroupKeyNumber(key);
        if (number > 0) LoadGroup(key, number);
    }
    // Made after the groups from files, so that these get the slots first; when they fill all of
    // them, the applications get no group.
    MakeHostApplicationsGroup();
    // The last group that is open comes on top; icons are left where they stand.
    for (int i = groupCount - 1; i >= 0; --i)
        if (groupWindows[i].group.showCommand != SW_SHOWMINIMIZED) {
            ActivateGroup(&groupWindows[i]);
            return;
        }
    // Reached only when each group is minimized: the last one is then activated.
    if (groupCount > 0) ActivateGroup(&groupWindows[groupCount - 1]);
}

static void WriteOption(const char* key, BOOL value)
{
    WritePrivateProfileString("Settings", key, value ? "1" : "0", PROGMAN_INI);
}

static void SaveWindowPlace()
{
    RECT rect;
    GetWindowRect(hwndProgman, &rect);
    int state = IsZoomed(hwndProgman)   ? SW_SHOWMAXIMIZED
                : IsIconic(hwndProgman) ? SW_SHOWMINIMIZED
                                        : SW_SHOWNORMAL;
    // The place of a maximized or minimized window is not its normal place: it stays as it was.
    if (state == SW_SHOWNORMAL) {
        // Four numbers of up to 11 characters, three spaces and the ending zero take 48 at most.
        char place[48];
        snprintf(place, sizeof(place), "%d %d %d %d", rect.left, rect.top, rect.right, rect.bottom);
        WritePrivateProfileString("Settings", "Window", place, PROGMAN_INI);
    }
    char show[8];
    snprintf(show, sizeof(show), "%d", state);
    // Written in all three states, so that a window closed maximized gets its older normal place
    // back at the next start and is then maximized over it.
    WritePrivateProfileString("Settings", "WindowState", show, PROGMAN_INI);
}

void SaveAllSettings()
{
    char error[ERROR_TEXT_SIZE];
    WriteOption("AutoArrange", autoArrange);
    WriteOption("MinOnRun", minimizeOnUse);
    WriteOption("SaveSettings", saveSettings);
    SaveWindowPlace();
    for (int i = 0; i < groupCount; ++i) {
        GROUPWINDOW* group = &groupWindows[i];
        if (group->file[0] == '\0') continue;
        // The window's present place has to be taken into the group before the save, or the file
        // would get the earlier one. A failed save is told, and the loop goes on with the
        // remaining groups.
        RememberGroupPlace(group);
        if (!SaveGroupFile(group->file, &group->group, error, sizeof(error))) {
            snprintf(textBuffer, sizeof(textBuffer), "The group file %s cannot be saved: %s.",
                     group->file, error);
            MessageBox(hwndProgman, textBuffer, PROGMAN_NAME, MB_OK | MB_ICONEXCLAMATION);
        }
    }
}
