// What of a window must be painted again when its look changes: the parts of the screen that the
// painters would draw otherwise. A window that lost the focus needs its caption and frame, not
// its client area; a child window that changed needs its own place, not its siblings'.
#pragma once

#include "views.h"

#include <optional>
#include <vector>

namespace picture {

// The rectangles of the screen, in the order found, where `now` looks other than `drawn` did,
// within `bounds` (where the window's X window stands): empty when the two look the same, and
// `bounds` whole when the window moved, changed its size, its state or its kind, or changed in
// a way that is not told apart.
std::vector<plat::Rect> damageBetween(const plat::WindowView& drawn, const plat::WindowView& now,
                                      const plat::Rect& bounds);

// The frame and caption of a window: everything of it outside its client area.
std::vector<plat::Rect> nonClientOf(const plat::WindowView& window);

// The menu bar of a window, with the line under it; nullopt when it has none.
std::optional<plat::Rect> menuBarOf(const plat::WindowView& window);

} // namespace picture
