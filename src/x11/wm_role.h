// Taking the window manager's place on a display, and the root's EWMH properties that tell
// clients and tools who manages it.
#pragma once

#include "connection.h"

#include <string>

namespace x11 {

// The name the machine gives itself as window manager; `dorvalet x11 end` looks for it.
inline constexpr const char* kWindowManagerName = "Dorvalet";

// Selects the root's substructure redirect. False when another window manager holds it (it
// then keeps it: the machine never fights one).
bool claimWindowManager(Connection& x, std::string& error);

// Makes the supporting-WM check window, announces what is supported, and sets the work area to
// the whole screen. The check window also receives `dorvalet x11 end`'s request.
xcb_window_t announceWindowManager(Connection& x);

// The window of the window manager that runs on the display, when it is the machine's; 0 when
// none runs or another one does.
xcb_window_t findMachineWindowManager(Connection& x);

} // namespace x11
