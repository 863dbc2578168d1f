// PROGMAN.INI's list of group files, as Program Manager reads it at start:
//
//     [Settings]
//     Startup=StartUp
//     [Groups]
//     Group1=C:\WINDOWS\MAIN.GRP
//     Group2=C:\WINDOWS\STARTUP.GRP
//
// Only a key "Group" or "GROUP" followed by the digits of a number from 1 names a group file (the
// number is the key it is written back under); a file name of 80 characters or more is refused,
// and only the first MAX_GROUPS files that can be read count. The StartUp group is the first of
// them whose name is Startup's value, "StartUp" when it has none, in any case of letters.
#ifndef DORVALET_GROUPFILES_GROUP_LIST_H
#define DORVALET_GROUPFILES_GROUP_LIST_H

#include "group_format.h"

#include <windows.h>

#define PROGMAN_INI "PROGMAN.INI"
#define STARTUP_GROUP_NAME "StartUp"

const int MAX_GROUPS = 16;
// A group file's full name: at most 79 characters and the NUL.
const int GROUP_PATH_SIZE = 80;
// Room for the names of all the keys of [Groups], each ended by a NUL, and one more NUL.
const int GROUP_KEYS_SIZE = 1024;

// The keys of [Groups] in file order, as GetPrivateProfileString lists them.
void ReadGroupKeys(char* keys, int size);

// N of a key GroupN, or 0 for a key that names no group file.
int GroupKeyNumber(const char* key);

// The file that the key names into path, which holds GROUP_PATH_SIZE + 1 characters, so that a
// name too long reads as such; its length (GROUP_PATH_SIZE or more for a name refused).
int ReadGroupPath(const char* key, char* path);

// Fills group with the StartUp group read from its file; FALSE when no group that counts is
// named so. Each listed file is read into group in turn: its contents are only good when TRUE.
BOOL FindStartupGroup(PROGRAMGROUP* group);

#endif
