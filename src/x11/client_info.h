// What the window manager reads of a host client that asks to be shown: its process, title,
// icon, place, size and size hints, asked of the server together so that they cost one wait.
#pragma once

#include "connection.h"

#include "frames.h"

#include "host_display.h"

#include <xcb/xcb_icccm.h>

namespace x11 {

// clientWidth is 0 when the client has gone already.
plat::HostWindowInfo describeClient(Connection& x, xcb_window_t client);
// The frame sizes that size hints allow a client in a frame of those extents: a minimum or a
// maximum only where the hints state one (a maximum of 0 states none), each within what a
// window's rectangle can hold.
plat::SizeLimits limitsFromHints(const xcb_size_hints_t& hints, const FrameExtents& extents);
// The frame sizes the client's WM_NORMAL_HINTS allow, in a frame of those extents.
plat::SizeLimits clientLimits(Connection& x, xcb_window_t client, const FrameExtents& extents);
// _GTK_FRAME_EXTENTS: the invisible margins (shadows) a client draws around what the person sees
// of its window; none when it declares none. Each is kept within 256 pixels.
FrameExtents invisibleMargins(Connection& x, xcb_window_t client);
// True when the client's WM_HINTS ask for it to show as an icon.
bool asksForIcon(Connection& x, xcb_window_t client);

} // namespace x11
