// Making and unmaking windows, shared by the window calls, the boxes and the clean-up of an
// ended task.
#pragma once

#include "window.h"

#include <windows.h>

namespace plat {

struct WindowClass;

// A window of that class for the calling task. Sends WM_CREATE; 0 when it refuses.
HWND createWindowOfClass(WindowClass& windowClass, LPCSTR caption, DWORD style, Rect rect,
                         HWND parent, int controlId, Task* task);
// Takes a window off the desktop without a message: for the windows of a task that has ended.
void discardWindow(HWND hwnd);
// The top-level window that owns hwnd, or hwnd itself.
HWND topLevelOf(HWND hwnd);

} // namespace plat
