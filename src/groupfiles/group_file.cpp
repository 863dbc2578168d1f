// A group file on the disk: read whole into a fixed buffer and parsed, or written whole.
#include "group_file.h"

#include <stdio.h>
#include <string.h>

// Room for a full group of long items; a larger file is refused rather than read in part. It is
// too large to be copied into every task's thread-local data, so it lives once: Program Manager
// and Dorvalet each run one instance, and each reads its files while it holds the machine.
static char fileText[40000];

BOOL LoadGroupFile(const char* path, PROGRAMGROUP* group, char* error, int errorSize)
{
    HFILE file = _lopen(path, OF_READ);
    if (file == HFILE_ERROR) {
        snprintf(error, (size_t)errorSize, "the file cannot be opened");
        return FALSE;
    }
    UINT length = _lread(file, fileText, sizeof(fileText));
    char extra;
    BOOL larger = length == sizeof(fileText) && _lread(file, &extra, 1) == 1;
    _lclose(file);
    if (length == (UINT)-1) {
        snprintf(error, (size_t)errorSize, "the file cannot be read");
        return FALSE;
    }
    if (larger) {
        snprintf(error, (size_t)errorSize, "the file is larger than %d bytes",
                 (int)sizeof(fileText));
        return FALSE;
    }
    return ReadGroupText(fileText, (int)length, group, error, errorSize);
}

BOOL SaveGroupFile(const char* path, const PROGRAMGROUP* group, char* error, int errorSize)
{
    int length = WriteGroupText(group, fileText, sizeof(fileText));
    if (length < 0) {
        snprintf(error, (size_t)errorSize, "the group does not fit in a group file");
        return FALSE;
    }
    HFILE file = _lcreat(path, 0);
    if (file == HFILE_ERROR) {
        snprintf(error, (size_t)errorSize, "the file cannot be made");
        return FALSE;
    }
    BOOL written = _lwrite(file, fileText, (UINT)length) == (UINT)length;
    if (_lclose(file) == HFILE_ERROR) written = FALSE;
    if (!written) snprintf(error, (size_t)errorSize, "the file cannot be written");
    return written;
}
