// Host programs as tasks: a program of drive Z: that WinExec starts on a display runs as a host
// process, and the machine keeps a task for it whose windows are the program's X windows. The
// task runs no program code: its message loop answers what Windows asks its windows (it agrees
// to end the session, and Close asks the real program through the display).
#pragma once

#include "disk.h"
#include "host_display.h"
#include "task.h"
#include "window.h"

#include <windows.h>

#include <string_view>

namespace plat {

// WinExec of a file on drive Z: when a display can start host programs.
UINT execHostProgram(const DosPath& path, std::string_view arguments, int cmdShow, Task* parent);
// Takes a host program's new top-level window onto the desktop; its handle, or 0.
HWND adoptHostWindowNow(const HostWindowInfo& info);
Window* hostWindowOf(uint32_t client);
Task* hostTaskOf(int pid); // the task that stands for the process, or nullptr

} // namespace plat
