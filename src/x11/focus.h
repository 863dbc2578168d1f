// Keyboard focus for the active window, by the ICCCM's input models: a client that takes input
// (WM_HINTS input, true when unsaid) is given the focus; one that asks for WM_TAKE_FOCUS is told
// to take it; a client that does neither gets no keys, which then go to its frame.
#pragma once

#include "connection.h"

#include <optional>

namespace x11 {

struct FocusActs {
    bool setFocus = false;      // the window manager sets the focus on the client
    bool sendTakeFocus = false; // and tells it, or only tells it, to take the focus
};

FocusActs focusActsFor(std::optional<bool> inputHint, bool takesFocus);

// Gives the keyboard to a host client in its frame, as its input model says.
void focusClient(Connection& x, xcb_window_t client, xcb_window_t frame);

} // namespace x11
