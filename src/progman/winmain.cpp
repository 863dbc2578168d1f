// Program Manager's entry point: the two window classes, the main window in its saved place,
// the groups, the StartUp group, and the message loop.
#include "progman.h"

#include <stdio.h>
#include <string.h>

static void RegisterClasses(HINSTANCE hInstance)
{
    WNDCLASS wc;
    wc.style = 0;
    wc.lpfnWndProc = FrameWndProc;
    wc.cbClsExtra = 0;
    wc.cbWndExtra = 0;
    wc.hInstance = hInstance;
    wc.hIcon = LoadIcon(hInstance, "PROGMAN");
    wc.hCursor = LoadCursor(NULL, IDC_ARROW);
    wc.hbrBackground = GetStockObject(WHITE_BRUSH);
    wc.lpszMenuName = NULL;
    wc.lpszClassName = PROGMAN_CLASS;
    RegisterClass(&wc);
    wc.lpfnWndProc = GroupWndProc;
    wc.hIcon = hiconGroup;
    wc.lpszClassName = GROUP_CLASS;
    RegisterClass(&wc);
}

// Without a place of its own (the first start), the main window keeps the corner the machine
// cascades it to and reaches across the screen, down to the row of icons along its bottom.
static void FitMainWindowToScreen()
{
    RECT rect;
    GetWindowRect(hwndProgman, &rect);
    int right = GetSystemMetrics(SM_CXSCREEN) - rect.left;
    int bottom = GetSystemMetrics(SM_CYSCREEN) - GetSystemMetrics(SM_CYICONSPACING);
    if (right - rect.left < rect.right - rect.left) right = rect.right;
    if (bottom - rect.top < rect.bottom - rect.top) bottom = rect.bottom;
    MoveWindow(hwndProgman, rect.left, rect.top, right - rect.left, bottom - rect.top, FALSE);
}

// [Settings] Window=left top right bottom and WindowState=N. The window is made where the
// machine cascades a new one and then moved, so that the programs started after it stand
// where they would without it.
static void PlaceMainWindow(int nCmdShow)
{
    char place[48];
    int left, top, right, bottom;
    GetPrivateProfileString("Settings", "Window", "", place, sizeof(place), PROGMAN_INI);
    if (sscanf(place, "%d %d %d %d", &left, &top, &right, &bottom) == 4 && right > left &&
        bottom > top)
        MoveWindow(hwndProgman, left, top, right - left, bottom - top, FALSE);
    else
        FitMainWindowToScreen();
    int state = (int)GetPrivateProfileInt("Settings", "WindowState", SW_SHOWNORMAL, PROGMAN_INI);
    if (state != SW_SHOWMAXIMIZED && state != SW_SHOWMINIMIZED) state = SW_SHOWNORMAL;
    ShowWindow(hwndProgman, nCmdShow == SW_SHOWNORMAL ? state : nCmdShow);
}

int PASCAL ProgmanMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR, int nCmdShow)
{
    if (hPrevInstance != NULL) {
        MessageBox(NULL, "Program Manager is already running.", PROGMAN_NAME,
                   MB_OK | MB_ICONINFORMATION);
        return 0;
    }
    hinstProgman = hInstance;
    memset(groupWindows, 0, sizeof(groupWindows));
    hiconGroup = LoadIcon(hInstance, "GROUP");
    hiconProgram = LoadIcon(NULL, IDI_APPLICATION);
    LOGFONT titleFont;
    if (SystemParametersInfo(SPI_GETICONTITLELOGFONT, sizeof(titleFont), &titleFont, 0))
        hfontIconTitle = CreateFontIndirect(&titleFont);
    RegisterClasses(hInstance);
    ReadSettings();
    hwndProgman =
        CreateWindow(PROGMAN_CLASS, PROGMAN_NAME, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                     CW_USEDEFAULT, CW_USEDEFAULT, NULL, BuildMenuBar(), hInstance, NULL);
    if (hwndProgman == NULL) return 1;
    PlaceMainWindow(nCmdShow);
    UpdateWindow(hwndProgman);
    LoadGroups();
    UpdateFrameScrollBars();
    RunStartupGroup();
    MSG msg;
    while (GetMessage(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    if (hfontIconTitle) DeleteObject(hfontIconTitle);
    return msg.wParam;
}
