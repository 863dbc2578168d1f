#include "dorvalet_globals.h"
#include "mainwnd.h"
#include "program_image.h"

static void RegisterMainClass(HINSTANCE hInstance)
{
    WNDCLASS wc;
    wc.style = 0;
    wc.lpfnWndProc = MainWndProc;
    wc.cbClsExtra = 0;
    wc.cbWndExtra = 0;
    wc.hInstance = hInstance;
    wc.hIcon = LoadIcon(hInstance, "DORVALET");
    wc.hCursor = NULL;
    wc.hbrBackground = GetStockObject(WHITE_BRUSH);
    wc.lpszMenuName = NULL;
    wc.lpszClassName = DORVALET_NAME;
    RegisterClass(&wc);
}

static void SetUpSystemMenu()
{
    HMENU menu = GetSystemMenu(Globals.hwndMain, FALSE);
    // The window is an icon for good: it is never restored, minimized, maximized or sized.
    RemoveMenu(menu, SC_RESTORE, MF_BYCOMMAND);
    RemoveMenu(menu, SC_MINIMIZE, MF_BYCOMMAND);
    RemoveMenu(menu, SC_MAXIMIZE, MF_BYCOMMAND);
    RemoveMenu(menu, SC_SIZE, MF_BYCOMMAND);
    AppendMenu(menu, MF_SEPARATOR, 0, NULL);
    AppendMenu(menu, MF_STRING, IDM_ABOUT, "About...");
    AppendMenu(menu, MF_STRING, IDM_AUTOSAVE, "Autosave");
    AppendMenu(menu, MF_STRING, IDM_AUTOLOAD, "Autoload");
}

// The command line and the show command are not used: the window always comes up as an icon.
// Without its window (its class could not be registered, or the window not made) the program has
// nothing to run and ends at once with exit code 1, which tells such a start from every orderly
// end (code 0). A failed registration shows as a failed creation, so only that result is tested.
int PASCAL WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow)
{
    (void)lpCmdLine;
    (void)nCmdShow;
    // Both are stored before the window exists: WM_CREATE reads Globals.hPrevInstance.
    Globals.hPrevInstance = hPrevInstance;
    Globals.hInstance = hInstance;
    if (hPrevInstance == NULL) RegisterMainClass(hInstance);
    Globals.hcurArrow = LoadCursor(NULL, IDC_ARROW);
    Globals.hcurWait = LoadCursor(NULL, IDC_WAIT);
    Globals.hwndMain =
        CreateWindow(DORVALET_NAME, "Session Saver", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                     CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, NULL, NULL, hInstance, NULL);
    if (Globals.hwndMain == NULL) return 1;
    SetUpSystemMenu();
    ShowWindow(Globals.hwndMain, SW_SHOWMINIMIZED);
    UpdateWindow(Globals.hwndMain);
    MSG msg;
    while (GetMessage(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return msg.wParam;
}
