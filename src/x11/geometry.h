// The window manager's arithmetic, as pure functions: what a ConfigureRequest asks, and the
// rectangles it gives.
#pragma once

#include "views.h"

#include <xcb/xcb.h>

#include <optional>

namespace x11 {

// What a ConfigureRequest asks of a window's place and size: each only when the client set it.
struct ConfigureAsk {
    std::optional<int> x;
    std::optional<int> y;
    std::optional<int> width;
    std::optional<int> height;
};

ConfigureAsk configureAsked(const xcb_configure_request_event_t& request);

// The rectangle moved and sized as asked: a new position keeps the size, a new size keeps the
// top left corner.
plat::Rect configuredRect(plat::Rect rect, const ConfigureAsk& ask);

// The rectangle moved, its size kept, as little as it takes to stand within the screen; one larger
// than the screen keeps its top left corner on it, where its caption is.
plat::Rect keptOnScreen(plat::Rect rect, int screenWidth, int screenHeight);

} // namespace x11
