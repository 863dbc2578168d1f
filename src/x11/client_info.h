// What the window manager reads of a host client that asks to be shown: its process, title,
// icon, place, size and size hints, its role (a dialog, a window without our caption) and the
// states it asks for, asked of the server together so that they cost one wait.
#pragma once

#include "connection.h"

#include "host_display.h"

namespace x11 {

// clientWidth is 0 when the client has gone already.
plat::HostWindowInfo describeClient(Connection& x, xcb_window_t client);
// The client's WM_NORMAL_HINTS as they stand now; none when it states none.
plat::ClientSizeHints clientSizeHints(Connection& x, xcb_window_t client);
// _GTK_FRAME_EXTENTS: the invisible margins (shadows) a client draws around what the person sees
// of its window; none when it declares none. Each is kept within 256 pixels.
plat::FrameExtents invisibleMargins(Connection& x, xcb_window_t client);
// True when the client's WM_HINTS ask for it to show as an icon.
bool asksForIcon(Connection& x, xcb_window_t client);

} // namespace x11
