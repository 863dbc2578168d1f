#include "mainwnd.h"

#include "about.h"
#include "autoload.h"
#include "dorvalet_globals.h"
#include "restore_timer.h"
#include "session/save.h"

// WM_CREATE comes inside CreateWindow, before Globals.hwndMain is stored: only hwnd may be used
// here. A refused start still lets the window be created; the quit message ends it.
static LRESULT CheckStartAndSetTimer(HWND hwnd)
{
    if (LOBYTE(GetVersion()) < 3) {
        MessageBox(hwnd, "Sorry, Dorvalet must run on Windows 3.x or higher!", DORVALET_NAME,
                   MB_ICONEXCLAMATION);
        SendMessage(hwnd, WM_DESTROY, 0, 0);
    } else if (Globals.hPrevInstance != NULL) {
        MessageBox(hwnd, "Dorvalet already running!", DORVALET_NAME, MB_ICONEXCLAMATION);
        SendMessage(hwnd, WM_DESTROY, 0, 0);
    } else {
        StartTimer(hwnd, ID_RESTORE_TIMER, 50);
    }
    return 0;
}

static UINT CheckFlagsFor(WORD flag)
{
    return MF_BYCOMMAND | (flag ? MF_CHECKED : MF_UNCHECKED);
}

static LRESULT ShowSettingMarks()
{
    CheckMenuItem(GetSystemMenu(Globals.hwndMain, FALSE), IDM_AUTOSAVE,
                  CheckFlagsFor(Globals.autosave));
    CheckMenuItem(GetSystemMenu(Globals.hwndMain, FALSE), IDM_AUTOLOAD,
                  CheckFlagsFor(Globals.autoload));
    return 0;
}

// The setting reaches WIN.INI only with the next save of the session.
static void ToggleAutosave()
{
    Globals.autosave = Globals.autosave == 0 ? 1 : 0;
    CheckMenuItem(GetSystemMenu(Globals.hwndMain, FALSE), IDM_AUTOSAVE,
                  CheckFlagsFor(Globals.autosave));
}

// The commands are compared whole: they differ from the platform's and from one another only in
// their lowest bits.
static LRESULT HandleSysCommand(HWND hwnd, WPARAM wParam, LPARAM lParam)
{
    switch (wParam) {
    case IDM_AUTOLOAD: ToggleAutoload(); return 0;
    case IDM_AUTOSAVE: ToggleAutosave(); return 0;
    case IDM_ABOUT: ShowAboutBox(hwnd); return 0;
    }
    return DefWindowProc(hwnd, WM_SYSCOMMAND, wParam, lParam);
}

LRESULT CALLBACK MainWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE: return CheckStartAndSetTimer(hwnd);
    case WM_DESTROY: PostQuitMessage(0); return 0;
    case WM_CLOSE: DestroyWindow(hwnd); return 0;
    case WM_QUERYENDSESSION: return AnswerEndOfSession(hwnd);
    case WM_QUERYOPEN: return 0; // the icon is never opened
    case WM_SYSCOMMAND: return HandleSysCommand(hwnd, wParam, lParam);
    case WM_TIMER: return HandleTimer(hwnd, wParam);
    case WM_INITMENU: return ShowSettingMarks();
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}
