// Where the parts of a window stand on the screen, as the painters draw them: the frame, the
// caption bar and its buttons, the client area, and a message box's push buttons. A display uses
// the same geometry to tell what a click hit.
#pragma once

#include "views.h"

#include <optional>
#include <string>
#include <vector>

namespace picture {

enum class FrameKind { None, Thin, Dialog, Sizing };

struct NonClientLayout {
    FrameKind frame = FrameKind::None;
    int frameWidth = 0;                // from the window's edge to the caption or client area
    std::optional<plat::Rect> caption; // the whole bar, its buttons included
    std::optional<plat::Rect> systemBox;
    std::optional<plat::Rect> minimizeButton;
    std::optional<plat::Rect> maximizeButton; // also the restore button of a maximized window
    plat::Rect client;
};

// Windows gives every overlapped window a caption and a border whatever its style says, and a
// message box always has a caption, a system menu and a box's frame.
NonClientLayout layoutNonClient(const plat::WindowView& window);

// A message box's push buttons in one row along the bottom of its client area, centred, the
// first the default one; in the order of window.buttons.
std::vector<plat::Rect> layoutMessageBoxButtons(const plat::WindowView& box);

} // namespace picture
