// The restore, once per run: every recorded program is launched hidden with its arguments, from
// the directory it worked in, its new window found (a program that opens several windows at a
// start is started again only when the recorded windows outnumber those it opened), and all are
// then moved and shown as recorded.
#ifndef DORVALET_SESSION_RELAUNCH_H
#define DORVALET_SESSION_RELAUNCH_H

#include "window_table.h"

#include <windows.h>

// Loads the session section and relaunches what it holds; the number of windows placed.
int RestoreSession();

// Launches and places the first count entries of the window table, which loading marked
// HWND_PENDING; the number of windows placed.
int RelaunchWindows(int16_t count);

#endif
