// The restore, once per run at the first tick of ID_RESTORE_TIMER: every recorded program is
// launched hidden with its arguments, from the directory it worked in, its new window found (a
// program that opens several windows at a start is started again only when the recorded windows
// outnumber those it opened), and all are then moved and shown as recorded. ID_CURSOR_TIMER brings
// the arrow back one second per placed window later.
#ifndef DORVALET_SESSION_RELAUNCH_H
#define DORVALET_SESSION_RELAUNCH_H

#include "window_table.h"

#include <windows.h>

// The WM_TIMER case.
LRESULT HandleTimer(HWND hwnd, WPARAM wParam);

void RestoreSession();
void RelaunchWindows(int16_t count);
// Starts the entry's program with its command tail, from the directory it worked in (or its
// own); the instance started, 0 when the start failed (a box has then told the user why).
HINSTANCE LaunchProgram(const WindowEntry* entry, UINT cmdShow);
void EnterProgramDirectory(const char* path);

// Sets a timer of the main window; when the system has no timer left, the tick is posted at once
// instead, so that the restore and the arrow cursor still come.
void StartTimer(HWND hwnd, WORD id, UINT milliseconds);

#endif
