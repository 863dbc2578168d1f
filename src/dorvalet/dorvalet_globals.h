// Dorvalet's globals: one set per task, so that a second instance has its own and every start
// begins with fresh data (all zero). What one file alone uses is kept static in that file; the
// window table lives with its lookups in session/window_table.h.
#ifndef DORVALET_DORVALET_GLOBALS_H
#define DORVALET_DORVALET_GLOBALS_H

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

typedef struct tagDORVALETGLOBALS {
    HINSTANCE hInstance;
    HINSTANCE hPrevInstance;
    HWND hwndMain;
    HCURSOR hcurWait;
    HCURSOR hcurArrow;
    WORD autosave; // the settings, 1 when on
    WORD autoload;
    // 1 while the launch pass works through the window table; the end-of-session save then keeps
    // that table from its capture.
    WORD restoreRunning;
    // The program's own file name, known from the first tick of the restore timer on.
    char ownModulePath[PATH_SIZE];
} DORVALETGLOBALS;

extern thread_local DORVALETGLOBALS Globals;

#endif
