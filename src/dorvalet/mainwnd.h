// The main window procedure: a table of cases, each calling the function that does its work.
#ifndef DORVALET_MAINWND_H
#define DORVALET_MAINWND_H

#include <windows.h>

LRESULT CALLBACK MainWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

#endif
