// What other clients ask of the window manager: tools (xdotool, wmctrl, xprop) that activate,
// close, minimize or maximize a window by the EWMH and ICCCM client messages, or that move one
// of the machine's own windows by configuring it. Each becomes the operator's action, as if the
// user had done it.
#pragma once

#include "connection.h"
#include "frame_set.h"

#include "machine.h"

namespace x11 {

// _NET_ACTIVE_WINDOW, _NET_CLOSE_WINDOW, WM_CHANGE_STATE to an icon, and _NET_WM_STATE's
// maximized states. Tools name a host program's window by its client, the machine's own by its
// frame.
void answerClientMessage(Connection& x, const FrameSet& frames,
                         const xcb_client_message_event_t& message, plat::Machine& machine);

// A ConfigureRequest for the machine's own window hwnd: it moves and sizes as the user would
// move it, and only while it is neither an icon nor maximized. A box that waits for the person
// stays on the screen, where the person can answer it.
void answerToolConfigure(Connection& x, const FrameSet& frames, uint16_t hwnd,
                         const xcb_configure_request_event_t& request, plat::Machine& machine);

} // namespace x11
