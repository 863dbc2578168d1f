/*
 * Finds the StartUp group by walking the key names of [Groups] in PROGMAN.INI. A key must pass the
 * number check, then give a path of fitting length, then a file that loads. The name compared is
 * the one inside the loaded group, so a file has to be read before it can match.
 */
#include "group_list.h"

#include "group_file.h"

#include <string.h>
#include <strings.h>

void ReadGroupKeys(char* keys, int size)
{
    GetPrivateProfileString("Groups", NULL, "", keys, size, PROGMAN_INI);
}

// Digits only: "Group01" is group 1, "GroupA" and "Group" name none. The number stays within
// four digits, which is all that a key written back under it may hold.
int GroupKeyNumber(const char* key)
{
    if (strncmp(key, "Group", 5) != 0 && strncmp(key, "GROUP", 5) != 0) return 0;
    int number = 0;
    const char* digit = key + 5;
    if (*digit == '\0') return 0;
    for (; *digit; ++digit) {
        // Tested before the multiplication: 999 may still grow to 9999, but a fifth digit after
        // 1234 gives 0.
        if (*digit < '0' || *digit > '9' || number > 999) return 0;
        number = number * 10 + (*digit - '0');
    }
    return number;
}

int ReadGroupPath(const char* key, char* path)
{
    // One character beyond the longest good path, so an 80-character name returns 80 instead of
    // passing as one cut to 79.
    return GetPrivateProfileString("Groups", key, "", path, GROUP_PATH_SIZE + 1, PROGMAN_INI);
}

BOOL FindStartupGroup(PROGRAMGROUP* group)
{
    char name[GROUP_NAME_SIZE];
    char keys[GROUP_KEYS_SIZE];
    char path[GROUP_PATH_SIZE + 1];
    char error[ERROR_TEXT_SIZE];
    GetPrivateProfileString("Settings", "Startup", STARTUP_GROUP_NAME, name, sizeof(name),
                            PROGMAN_INI);
    ReadGroupKeys(keys, sizeof(keys));
    int counted = 0;
    for (const char* key = keys; *key && counted < MAX_GROUPS; key += strlen(key) + 1) {
        if (GroupKeyNumber(key) == 0) continue;
        int length = ReadGroupPath(key, path);
        if (length == 0 || length >= GROUP_PATH_SIZE) continue;
        if (!LoadGroupFile(path, group, error, sizeof(error))) continue;
        // Counted only after a load, so unreadable files use up none of the MAX_GROUPS places.
        ++counted;
        if (strcasecmp(group->name, name) == 0) return TRUE;
    }
    return FALSE;
}
