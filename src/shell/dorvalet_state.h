// Dorvalet's state: one of each per task, so that a second instance has its own and every start
// begins with fresh data (all zero, restoreDelayMs 1000). The window table lives with its
// lookups in session/window_table.h.
#ifndef DORVALET_SHELL_DORVALET_STATE_H
#define DORVALET_SHELL_DORVALET_STATE_H

#include <windows.h>

// The commands added to the system menu lie just below the platform's own (SC_SIZE is the
// lowest) and differ from one another only in their lowest two bits.
const WORD IDM_ABOUT = 0xEFFF;
const WORD IDM_AUTOSAVE = 0xEFFE;
const WORD IDM_AUTOLOAD = 0xEFFD;

const WORD ID_RESTORE_TIMER = 1;
const WORD ID_CURSOR_TIMER = 2;

// The program's name is at once its window class, its session section and its boxes' caption.
#define DORVALET_NAME "Dorvalet"

// A full file name as GetModuleFileName gives it: at most 79 characters and the NUL.
const int PATH_SIZE = 80;

extern thread_local HINSTANCE hInst;
extern thread_local HINSTANCE hPrevInst;
extern thread_local HWND hwndMain;
extern thread_local HCURSOR hcurWait;
extern thread_local HCURSOR hcurArrow;

extern thread_local WORD autosaveFlag;
extern thread_local WORD autoloadFlag;
extern thread_local WORD restoreDone;
extern thread_local WORD cursorResetDone;
extern thread_local int16_t restoreDelayMs;

// 1 while the launch pass works through the window table; the end-of-session save then keeps
// that table from its capture.
extern thread_local WORD restoreRunning;

extern thread_local char ownModulePath[PATH_SIZE];
extern thread_local char startupList[512];
extern thread_local char lineBuffer[256];
extern thread_local char valueBuffer[256];

#endif
