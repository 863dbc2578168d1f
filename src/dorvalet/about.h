// The About box: the dialog "ABOUTBOX" of the resources, with the program's icon.
#ifndef DORVALET_ABOUT_H
#define DORVALET_ABOUT_H

#include <windows.h>

BOOL CALLBACK AboutDlgProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);

// Modal: returns when the box is closed. A fresh procedure instance serves each showing.
void ShowAboutBox(HWND owner);

#endif
