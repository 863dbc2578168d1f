// A group file on the disk, read or written whole through the file calls of KERNEL. Program
// Manager keeps its groups so; Dorvalet reads the StartUp group so.
#ifndef DORVALET_GROUPFILES_GROUP_FILE_H
#define DORVALET_GROUPFILES_GROUP_FILE_H

#include "group_format.h"

#include <windows.h>

// FALSE with the reason in error when the file cannot be read or is broken.
BOOL LoadGroupFile(const char* path, PROGRAMGROUP* group, char* error, int errorSize);
BOOL SaveGroupFile(const char* path, const PROGRAMGROUP* group, char* error, int errorSize);

#endif
