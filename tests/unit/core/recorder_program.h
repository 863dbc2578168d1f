// The window of the machine's own test programs: it writes what it saw into WIN.INI, where the
// test reads it (the end-of-session query, a timer's tick), and ends its program with exit code 3
// when it is destroyed.
#pragma once

#include <windows.h>

#include <cstdio>

namespace plat::test {

inline LRESULT CALLBACK RecorderProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_QUERYENDSESSION) {
        WriteProfileString("test", "query", "seen");
        return 1;
    }
    if (message == WM_TIMER) {
        char now[16];
        snprintf(now, sizeof now, "%lu", (unsigned long)GetTickCount());
        WriteProfileString("test", "tick", now);
        KillTimer(hwnd, wParam);
        return 0;
    }
    if (message == WM_DESTROY) {
        PostQuitMessage(3);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

inline HWND MakeRecorderWindow(HINSTANCE instance)
{
    WNDCLASS wc{};
    wc.lpfnWndProc = RecorderProc;
    wc.hInstance = instance;
    wc.lpszClassName = "Recorder";
    RegisterClass(&wc);
    HWND hwnd = CreateWindow("Recorder", "Recorder", WS_OVERLAPPEDWINDOW, 10, 10, 100, 100, 0, 0,
                             instance, 0);
    ShowWindow(hwnd, SW_SHOWNORMAL);
    return hwnd;
}

inline int RunLoop()
{
    MSG msg;
    while (GetMessage(&msg, 0, 0, 0)) DispatchMessage(&msg);
    return int(msg.wParam);
}

} // namespace plat::test
