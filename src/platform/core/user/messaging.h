// The message room: queues, sending between tasks, and the loop's GetMessage and dispatch.
//
// A message sent to a window of the same task calls its procedure at once. A message sent to a
// window of another task waits in that task's queue of incoming sends until the task reaches a
// yield point; the sender gives up the lock meanwhile and still answers what is sent to it.
// Posted messages come before WM_PAINT, and WM_PAINT before WM_TIMER, as in Windows.
#pragma once

#include "task.h"

#include <windows.h>

namespace plat {

LRESULT callWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT sendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// Sent by the system on the operator's behalf: handled when the window's task next yields.
SentMessagePtr sendFromSystem(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
bool postMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
bool getMessage(Task& task, MSG* msg, HWND filter, UINT first, UINT last);
void dispatchMessage(const MSG& msg);
// Answers every message sent to the task so far.
void handleIncomingSends(Task& task);
// Whether GetMessage would find something besides incoming sends.
bool hasQueuedWork(const Task& task);
// The task ends: whoever waits for its answers gets 0.
void abandonSends(Task& task);

} // namespace plat
