// A window's own scroll bars as Windows 3.1 lays them out: a bar along the right edge of the
// client area (vertical) or its bottom edge (horizontal), 17 pixels across, an arrow at either
// end, a square thumb between them that stands for the position within the range, and the
// shaft on either side of the thumb, which pages. The machine tells by it what a click hit, and
// the pictures draw by it.
#pragma once

#include "views.h"

#include <cstdint>
#include <optional>

namespace plat {

constexpr int kScrollBarSize = 17; // across a bar, and along each arrow and the thumb

enum class ScrollPart { None, LineUp, PageUp, Thumb, PageDown, LineDown };

// The parts of one bar. "Up" is left for a horizontal bar. A bar too short for its two arrows
// and a thumb has no thumb (nullopt), and its arrows share its length.
struct ScrollBarParts {
    Rect lineUp;
    Rect lineDown;
    Rect shaft; // between the arrows
    std::optional<Rect> thumb;
};

// Where the bars stand around a client area. `inner` is what lies inside the frame, the caption
// and the menu bar; the client area is what they leave of it.
struct ScrollBarPlaces {
    Rect client;
    std::optional<Rect> vertical;
    std::optional<Rect> horizontal;
    std::optional<Rect> corner; // where both bars meet
};
ScrollBarPlaces placeScrollBars(const Rect& inner, uint32_t style);

ScrollBarParts layoutScrollBar(const Rect& bar, bool vertical, const ScrollBarView& state);
ScrollPart scrollPartAt(const Rect& bar, bool vertical, const ScrollBarView& state, int x, int y);
// The position a thumb dragged by `distance` pixels along the bar (down or right) from where it
// stands comes to, within the range.
int draggedThumbPosition(const Rect& bar, bool vertical, const ScrollBarView& state, int distance);

} // namespace plat
