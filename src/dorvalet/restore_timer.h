// The main window's two timers. ID_RESTORE_TIMER ticks once, soon after the start: the program
// learns its own file name and restores the session. ID_CURSOR_TIMER then brings the arrow back
// one second per placed window later, once the programs have had time to draw themselves.
#ifndef DORVALET_RESTORE_TIMER_H
#define DORVALET_RESTORE_TIMER_H

#include <windows.h>

// The WM_TIMER case.
LRESULT HandleTimer(HWND hwnd, WPARAM wParam);

// Sets a timer of the main window; when the system has no timer left, the tick is posted at once
// instead, so that the restore and the arrow cursor still come.
void StartTimer(HWND hwnd, WORD id, UINT milliseconds);

#endif
