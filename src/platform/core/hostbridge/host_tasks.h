// Host programs as tasks: a program of drive Z: that WinExec starts on a display runs as a host
// process, and the machine keeps a task for it whose windows are the program's X windows. The
// task runs no program code: its message loop answers what Windows asks its windows (it agrees
// to end the session, and Close asks the real program through the display).
//
// A process is known by its number and its start (host_identity.h), so that a number the kernel
// gives again is another program. A window's process is the one the X server names for its
// local connection, once the host proves it (process_proof.h); a window of the same connection
// as another is of the same program, whatever number the server names. A window without either
// proof is an outside client: a task of its own whose module has no file name, never joined to
// a program the machine started. The task of a program the machine started ends when the
// display reports its process's end, unless windows of its connection still stand (a child it
// forked holds them): it then lives on with them, and ends with the last. The task of a program
// started outside the machine, whose end nobody reports, ends when its last window goes: the
// display destroys a program's windows when the program ends. Its process's end alone does not end
// it, for a window may outlive the process that made it (a child it forked holds them): while such
// a window stands on the screen it stays the machine's, under the program that made it, and a later
// process that the kernel gives the same number is a program of its own.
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
// The running task of the process that the machine started with this number, or nullptr.
Task* startedHostTaskOf(int pid);
// The process a signal may reach for the task: one the machine started that still runs, else 0.
int signallableProcessOf(const Task* task);
// Ends the task of the process the machine started with this number: the display saw it end.
// While windows of its connection stand, the task lives on with them.
void endHostTaskOfProcess(int pid, int exitCode);
// The hidden starts, between the display's rounds: shows the windows that their starters left
// alone for a second after they came, as their programs asked, and ends the tasks of starts that
// handed over to another process and got no window from it in their minute; true when there was
// any.
bool serviceHiddenStarts();
// Ends the task of a program started outside the machine, or of a started one whose process has
// ended, once it has no window left.
void endOutsideTaskWithoutWindows(Task* task);

} // namespace plat
