// The starts of the restore: every program that the restore started, with the instance that
// WinExec gave and the time of the start, kept until the restore is over. A host program's
// WinExec returns as soon as its process runs, and its windows come later: a recorded window
// looks for a window of its own start, whichever process shows it, since the system tells the
// task a window belongs to (GetWindowTask, GetWindowInstance) and puts there the windows of a
// program's children and of the process it handed its start over to.
#ifndef DORVALET_SESSION_LAUNCH_TABLE_H
#define DORVALET_SESSION_LAUNCH_TABLE_H

#include "window_table.h"

#include <windows.h>

typedef struct tagLAUNCH {
    HINSTANCE instance; // WinExec's result
    DWORD startedAt;    // GetTickCount() at the start
} LAUNCH;

// No start yet: the table is empty.
void ClearLaunches();
// Notes a start; its number, -1 when the table is full (it holds one start per window).
int16_t AddLaunch(HINSTANCE instance, DWORD startedAt);
// The start of that number, NULL for none.
const LAUNCH* GetLaunch(int16_t number);
// The first unclaimed top-level window of that start whose module file name is path, counting
// from the top; the null handle when it has none (yet).
HWND FindWindowOfLaunch(int16_t number, const char* path);

#endif
