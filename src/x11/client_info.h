// What the window manager reads of a host client that asks to be shown: its process, title,
// icon, place, size and size hints, asked of the server together so that they cost one wait.
#pragma once

#include "connection.h"

#include "frames.h"

#include "host_display.h"

namespace x11 {

// clientWidth is 0 when the client has gone already.
plat::HostWindowInfo describeClient(Connection& x, xcb_window_t client);

} // namespace x11
