#include "scroll_bar_layout.h"

#include <windows.h>

#include <algorithm>

namespace plat {
namespace {

// The length of the bar along its direction, and its start.
int lengthOf(const Rect& bar, bool vertical)
{
    return vertical ? bar.bottom - bar.top : bar.right - bar.left;
}

int startOf(const Rect& bar, bool vertical)
{
    return vertical ? bar.top : bar.left;
}

// The piece of the bar from `from` to `to` along it, whole across it.
Rect along(const Rect& bar, bool vertical, int from, int to)
{
    return vertical ? Rect{bar.left, from, bar.right, to} : Rect{from, bar.top, to, bar.bottom};
}

} // namespace

ScrollBarPlaces placeScrollBars(const Rect& inner, uint32_t style)
{
    ScrollBarPlaces places;
    places.client = inner;
    const bool vertical = (style & WS_VSCROLL) != 0;
    const bool horizontal = (style & WS_HSCROLL) != 0;
    if (vertical) places.client.right = std::max(inner.left, inner.right - kScrollBarSize);
    if (horizontal) places.client.bottom = std::max(inner.top, inner.bottom - kScrollBarSize);
    const Rect& c = places.client;
    if (vertical) places.vertical = Rect{c.right, c.top, inner.right, c.bottom};
    if (horizontal) places.horizontal = Rect{c.left, c.bottom, c.right, inner.bottom};
    if (vertical && horizontal) places.corner = Rect{c.right, c.bottom, inner.right, inner.bottom};
    return places;
}

ScrollBarParts layoutScrollBar(const Rect& bar, bool vertical, const ScrollBarView& state)
{
    const int length = lengthOf(bar, vertical);
    const int start = startOf(bar, vertical);
    const int arrow = std::min(kScrollBarSize, length / 2);
    ScrollBarParts parts;
    parts.lineUp = along(bar, vertical, start, start + arrow);
    parts.lineDown = along(bar, vertical, start + length - arrow, start + length);
    parts.shaft = along(bar, vertical, start + arrow, start + length - arrow);
    // The thumb's edges overlap the arrows' by a pixel, as their black lines are shared.
    const int travel = length - 2 * arrow - kScrollBarSize + 2;
    if (travel < 0 || state.maximum <= state.minimum) return parts;
    const int range = state.maximum - state.minimum;
    const int position = std::clamp(state.position, state.minimum, state.maximum) - state.minimum;
    const int offset = int(int64_t(position) * travel / range);
    const int thumbStart = start + arrow - 1 + offset;
    parts.thumb = along(bar, vertical, thumbStart, thumbStart + kScrollBarSize);
    return parts;
}

ScrollPart scrollPartAt(const Rect& bar, bool vertical, const ScrollBarView& state, int x, int y)
{
    if (!bar.contains(x, y)) return ScrollPart::None;
    const ScrollBarParts parts = layoutScrollBar(bar, vertical, state);
    if (parts.lineUp.contains(x, y)) return ScrollPart::LineUp;
    if (parts.lineDown.contains(x, y)) return ScrollPart::LineDown;
    if (!parts.thumb) return ScrollPart::None;
    if (parts.thumb->contains(x, y)) return ScrollPart::Thumb;
    const int at = vertical ? y : x;
    return at < startOf(*parts.thumb, vertical) ? ScrollPart::PageUp : ScrollPart::PageDown;
}

int draggedThumbPosition(const Rect& bar, bool vertical, const ScrollBarView& state, int distance)
{
    const ScrollBarParts parts = layoutScrollBar(bar, vertical, state);
    // A thumb let go where it was taken keeps its position, which its pixel may only round to.
    if (!parts.thumb || distance == 0) return state.position;
    const int travel = lengthOf(parts.shaft, vertical) - kScrollBarSize + 2;
    const int range = state.maximum - state.minimum;
    const int offset = startOf(*parts.thumb, vertical) - startOf(parts.shaft, vertical) + 1;
    const int moved = std::clamp(offset + distance, 0, travel);
    // Rounded to the nearest position, so that a thumb dragged back where it was keeps its place.
    const int position = state.minimum + int((int64_t(moved) * range + travel / 2) / travel);
    return std::clamp(position, state.minimum, state.maximum);
}

} // namespace plat
