// How host programs end: a host window closed by the user, a process that ended by itself, and
// the end of all of them with the session. Their windows are asked on the display; their
// processes are the machine's own (host_processes.h).
#pragma once

#include "host_bridge_state.h"
#include "window.h"

namespace plat {

// Asks the window to close; one that cannot be asked is ended with its program. A started
// program's escalation starts from `now`.
void closeHostWindow(HostBridgeState& m, const HostClient& window,
                     HostProcesses::Clock::time_point now);
// WM_CLOSE of a host window, on its task's thread: the display asks it on its next round.
void requestHostClose(HostBridgeState& m, const Window& window);
// On the display's thread: asks the windows closed meanwhile, and sends the signals now due.
// The processes that ended are given back for their tasks to end.
std::vector<HostProcessEnd> serviceHostClosing(HostBridgeState& m);
// Every host window is asked to close and every process ended; returns once all are gone.
void endAllHostPrograms(HostBridgeState& m);

} // namespace plat
