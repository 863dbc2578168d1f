/*
 * Runs the About box as a modal dialog; DialogBox returns only after EndDialog, so the procedure
 * instance is freed when no longer needed.
 */
#include "progman.h"

static BOOL CALLBACK AboutDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    if (message == WM_INITDIALOG) return TRUE;
    if (message == WM_COMMAND && (wParam == IDOK || wParam == IDCANCEL)) {
        EndDialog(dialog, TRUE);
        return TRUE;
    }
    return FALSE;
}

void ShowProgmanAbout(HWND owner)
{
    FARPROC proc = MakeProcInstance((FARPROC)AboutDlgProc, hinstProgman);
    DialogBox(hinstProgman, "ABOUTBOX", owner, (DLGPROC)proc);
    FreeProcInstance(proc);
}
