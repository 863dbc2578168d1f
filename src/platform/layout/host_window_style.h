// How the machine frames a host program's window: the style it gives the window for what the
// program asked (a main window, a dialog, or no decorations of ours), how far that frame reaches
// past the client, and where a dialog stands when it first shows.
#pragma once

#include "host_display.h"
#include "views.h"

#include <cstdint>
#include <optional>

namespace plat {

// How far a window's frame reaches past its client area on each side.
struct FrameMargins {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    friend bool operator==(const FrameMargins&, const FrameMargins&) = default;
};

// The window style the machine gives a host window.
uint32_t hostWindowStyle(bool dialog, bool undecorated);
// The frame that style draws around the client: a sizing or a dialog frame and the caption bar,
// a thin border, or nothing.
FrameMargins frameMarginsOf(uint32_t style);

// Where a dialog of that frame size stands: centred on its owner's rectangle (on the screen when
// it has no owner on it), made no larger than the screen unless its minimum size is larger, and
// kept on the screen as far as it fits, its top left corner first.
Rect placeDialog(int width, int height, std::optional<Rect> owner, int screenWidth,
                 int screenHeight, const SizeLimits& limits);

} // namespace plat
