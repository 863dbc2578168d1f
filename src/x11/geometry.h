// The window manager's arithmetic, as pure functions: what a client's hints and requests ask,
// in the client's own terms. The frame around a host client is the platform's (host_frame.h).
#pragma once

#include "host_frame.h"
#include "views.h"

#include <xcb/xcb.h>
#include <xcb/xcb_icccm.h>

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

// The values of a ConfigureWindow that grants the request whole, in the order of the mask's bits
// as the protocol wants them.
struct ConfigureValues {
    uint32_t values[7] = {};
    int count = 0;
};
ConfigureValues grantedValues(const xcb_configure_request_event_t& request);

// The rectangle moved and sized as asked: a new position keeps the size, a new size keeps the
// top left corner.
plat::Rect configuredRect(plat::Rect rect, const ConfigureAsk& ask);

// A client's own size is kept within what a 16-bit window rectangle can hold on the screen.
constexpr int kLargestClient = 8192;
int clampedClientSide(int side);

// The client's new size when it asks for a width or a height: what it did not ask stays.
plat::ClientSize askedClientSize(plat::ClientSize current, const ConfigureAsk& ask);

// WM_NORMAL_HINTS' minimum and maximum size, each within kLargestClient (a maximum needs both
// sides above 0 to count), and its resize steps (both above 0, one above 1) and base size.
plat::ClientSizeHints sizeHintsOf(const xcb_size_hints_t& hints);

// The gravity its position is meant by; NorthWest unless the hints say another.
plat::HostGravity gravityOf(const xcb_size_hints_t* hints);

// Where the client asked to stand: only a position that the user or the program set counts.
std::optional<plat::ScreenPoint> askedPosition(const xcb_size_hints_t* hints, int x, int y);

// The rectangle moved, its size kept, as little as it takes to stand within the screen; one larger
// than the screen keeps its top left corner on it, where its caption is.
plat::Rect keptOnScreen(plat::Rect rect, int screenWidth, int screenHeight);

} // namespace x11
