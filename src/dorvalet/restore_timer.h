// The main window's two timers. ID_RESTORE_TIMER first ticks soon after the start: the program
// learns its own file name and begins the restore, which then goes on at its ticks until no
// recorded window waits any more. ID_CURSOR_TIMER brings the arrow back one second per placed
// window after the restored windows were shown, once the programs have had time to draw
// themselves.
#ifndef DORVALET_RESTORE_TIMER_H
#define DORVALET_RESTORE_TIMER_H

#include <windows.h>

// The WM_TIMER case.
LRESULT HandleTimer(HWND hwnd, WPARAM wParam);

// Sets a timer of the main window; when the system has no timer left, the tick is posted at once
// instead, so that the restore and the arrow cursor still come.
void StartTimer(HWND hwnd, WORD id, UINT milliseconds);

#endif
