// The message calls of USER, and the default handling of the messages that programs pass on.
#include "dialog_boxes.h"
#include "kernel_state.h"
#include "messaging.h"
#include "user_state.h"

using namespace plat;

BOOL WINAPI GetMessage(LPMSG msg, HWND hwnd, UINT first, UINT last)
{
    Task* task = currentTask();
    // To a program's message loop FALSE means quit, so a call outside a task ends the loop.
    if (!msg || !task) return FALSE;
    return getMessage(*task, msg, hwnd, first, last) ? TRUE : FALSE;
}

BOOL WINAPI TranslateMessage(const MSG*)
{
    // The message is not looked at and no character message is made from it.
    return FALSE;
}

LONG WINAPI DispatchMessage(const MSG* msg)
{
    if (msg) dispatchMessage(*msg);
    // The caller gets 0 whatever the message's handling came to.
    return 0;
}

LRESULT WINAPI SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return sendMessage(hwnd, message, wParam, lParam);
}

BOOL WINAPI PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return postMessage(hwnd, message, wParam, lParam) ? TRUE : FALSE;
}

void WINAPI PostQuitMessage(int exitCode)
{
    if (Task* task = currentTask()) {
        // Quitting is a mark on the task, not a queued message, so a second call only replaces the
        // exit code. The scheduler is told because the task may be waiting.
        task->quitPosted = true;
        task->quitCode = exitCode;
        kernelState().scheduler->markMayRun(*task);
    }
}

namespace {

LRESULT defaultSystemCommand(HWND hwnd, WPARAM command)
{
    // The low four bits are not part of the command: 0xF063 is handled as 0xF060, SC_CLOSE.
    switch (command & 0xFFF0) {
    // Sent to the window, not carried out here, so its procedure can keep it open; WM_CLOSE
    // destroys it only when passed on to DefWindowProc.
    case SC_CLOSE: return SendMessage(hwnd, WM_CLOSE, 0, 0);
    case SC_TASKLIST: runTaskList(hwnd); return 0;
    case SC_MINIMIZE: ShowWindow(hwnd, SW_MINIMIZE); return 0;
    case SC_MAXIMIZE:
    case SC_RESTORE:
        // Opening an icon, restored or maximized, asks the window first; a window that says no
        // stays an icon.
        if (IsIconic(hwnd) && !SendMessage(hwnd, WM_QUERYOPEN, 0, 0)) return 0;
        if ((command & 0xFFF0) == SC_MAXIMIZE) {
            ShowWindow(hwnd, SW_SHOWMAXIMIZED);
            return 0;
        }
        ShowWindow(hwnd, SW_RESTORE);
        return 0;
    }
    return 0;
}

} // namespace

LRESULT WINAPI DefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_SYSCOMMAND: return defaultSystemCommand(hwnd, wParam);
    case WM_CLOSE: DestroyWindow(hwnd); return 0;
    case WM_QUERYOPEN:
    case WM_QUERYENDSESSION:
    // For the two questions 1 is consent: the icon may open, the session may end.
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: userState().desktop.validate(hwnd); return 0;
    }
    return 0;
}
