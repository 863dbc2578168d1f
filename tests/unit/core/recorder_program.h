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

// Registers the class with its window procedure.
inline void RegisterTestClass(HINSTANCE instance, const char* className, WNDPROC proc)
{
    WNDCLASS wc{};
    wc.lpfnWndProc = proc;
    wc.hInstance = instance;
    wc.lpszClassName = className;
    RegisterClass(&wc);
}

// A shown top-level window at 10, 10 of a class of its own, captioned with the class's name.
inline HWND MakeTestWindow(HINSTANCE instance, const char* className, WNDPROC proc, int width = 100,
                           int height = 100)
{
    RegisterTestClass(instance, className, proc);
    HWND hwnd = CreateWindow(className, className, WS_OVERLAPPEDWINDOW, 10, 10, width, height, 0, 0,
                             instance, 0);
    ShowWindow(hwnd, SW_SHOWNORMAL);
    return hwnd;
}

inline HWND MakeRecorderWindow(HINSTANCE instance)
{
    return MakeTestWindow(instance, "Recorder", RecorderProc);
}

inline int RunLoop()
{
    MSG msg;
    while (GetMessage(&msg, 0, 0, 0)) DispatchMessage(&msg);
    return int(msg.wParam);
}

} // namespace plat::test
