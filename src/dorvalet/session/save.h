// The end of a Windows session: the question "Save this session?" and the save, which rewrites
// the session section whole from a fresh capture of the desktop.
//
// The session section "Dorvalet" holds "Autosave" and "Autoload" ("1" or "0"), then one key per
// recorded window, "Win0" for the bottom-most up to the top-most, each valued
// "<module file name> <show command> <left> <top> <right> <bottom>".
#ifndef DORVALET_SESSION_SAVE_H
#define DORVALET_SESSION_SAVE_H

#include <windows.h>

// The WM_QUERYENDSESSION case: always lets Windows end.
LRESULT AnswerEndOfSession(HWND hwnd);

void SaveSession();

#endif
