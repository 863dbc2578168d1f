// The desktop as Windows 3.1 drew it, on any canvas: the SVG picture draws the whole screen, the
// X display draws each window into its own X window.
#pragma once

#include "picture/canvas.h"

#include "views.h"

namespace picture {

// The teal desktop, every visible window bottom-most first, and the hourglass while it is set.
void drawDesktop(Canvas& canvas, const plat::DesktopView& desktop);

// One top-level window in a group of its own: its frame, caption and contents, or its icon and
// title when it is minimized. The caller leaves out the windows that are not visible.
void drawWindowView(Canvas& canvas, const plat::WindowView& window);

} // namespace picture
