/*
 * Storage for the handles, flags and buffers that the shell and session code share.
 */
#include "dorvalet_state.h"

thread_local HINSTANCE hInst;
thread_local HINSTANCE hPrevInst;
thread_local HWND hwndMain;
thread_local HCURSOR hcurWait;
thread_local HCURSOR hcurArrow;

thread_local WORD autosaveFlag;
thread_local WORD autoloadFlag;
thread_local WORD restoreDone;
thread_local WORD cursorResetDone;
// Milliseconds per placed window, until RelaunchWindows multiplies it into the whole wait.
thread_local int16_t restoreDelayMs = 1000;
thread_local WORD restoreRunning;

thread_local char ownModulePath[PATH_SIZE];
thread_local char startupList[512];
thread_local char lineBuffer[256];
thread_local char valueBuffer[256];
