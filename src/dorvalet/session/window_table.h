// The window table: Dorvalet's one picture of a desktop, filled by the capture at the end of a
// Windows session and by loading at start, and the two lookups that the relaunch uses on it.
#ifndef DORVALET_SESSION_WINDOW_TABLE_H
#define DORVALET_SESSION_WINDOW_TABLE_H

#include "dorvalet_globals.h"

#include <windows.h>

// Also the bound of every walk over the table and over the list of top-level windows.
const int MAX_WINDOWS = 256;

// The mark of an entry whose program is still to be launched: no window ever has this handle.
const HWND HWND_PENDING = 0xFFFF;

// A command tail as MS-DOS keeps it: at most 126 characters and the NUL.
const int TAIL_SIZE = 127;

struct WindowEntry {
    RECT rect;
    int16_t showCmd;
    HWND hwnd; // null in an entry that is not in use
    char modulePath[PATH_SIZE];
    // What the program needs besides its file to come back as it was; each part empty when there
    // is nothing more to bring back.
    WORD hasNormalRect;
    RECT normalRect;             // where a maximized or minimized window stands when restored
    char directory[PATH_SIZE];   // the task's current directory, when not the program's own
    char commandTail[TAIL_SIZE]; // the program's arguments
    // The number of the key it was loaded from, and of the lower key whose window came from the
    // same start of its program ("with="), -1 for none: the restore starts the program once for
    // both.
    int16_t keyNumber;
    int16_t sameStartKey;
};

// No count is kept: after a capture the first entry with a null handle ends the table.
extern thread_local WindowEntry WindowTable[MAX_WINDOWS];

void CaptureWindows();

// 1 for Dorvalet's own program file, whose window is never started again: a restore finds it
// already open, and its icon never opens.
BOOL IsOwnProgram(const char* modulePath);

BOOL IsClaimedWindow(HWND hwnd);
HWND FindWindowOfModule(const char* path);
// The first unclaimed top-level window, counting from the top, whose module file name equals path
// and which belongs to a task of one of the count instances given; the null handle when there is
// none among the first MAX_WINDOWS windows.
HWND FindWindowOfInstances(const char* path, const HINSTANCE* instances, int count);

#endif
