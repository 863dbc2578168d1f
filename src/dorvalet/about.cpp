#include "about.h"

#include "dorvalet_globals.h"

BOOL CALLBACK AboutDlgProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam)
{
    (void)lParam;
    switch (message) {
    case WM_INITDIALOG: return TRUE; // the focus goes to the OK button, the only tab stop
    case WM_COMMAND:
        if (wParam != IDOK && wParam != IDCANCEL) return FALSE;
        EndDialog(hDlg, 1);
        return TRUE;
    }
    return FALSE;
}

void ShowAboutBox(HWND owner)
{
    FARPROC instance = MakeProcInstance((FARPROC)AboutDlgProc, Globals.hInstance);
    DialogBox(Globals.hInstance, "ABOUTBOX", owner, (DLGPROC)instance);
    FreeProcInstance(instance);
}
