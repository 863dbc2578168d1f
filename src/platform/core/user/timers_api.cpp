// USER's timer calls: a timer of a window ticks for the window's task, one without a window for
// the task that set it, on the virtual clock.
#include "kernel_state.h"
#include "user_state.h"

using namespace plat;

UINT WINAPI SetTimer(HWND hwnd, UINT id, UINT elapse, TIMERPROC proc)
{
    UserState& m = userState();
    Task* task = currentTask();
    if (hwnd) {
        Window* window = m.desktop.find(hwnd);
        if (!window) return 0;
        task = window->task;
    }
    if (!task) return 0;
    return m.timers.set(task, hwnd, id, elapse, proc, kernelState().clock);
}

BOOL WINAPI KillTimer(HWND hwnd, UINT id)
{
    return userState().timers.kill(hwnd, id);
}
