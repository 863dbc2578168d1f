// The operator's door: the user's clicks and drags on a window's own scroll bars.
#include "machine_impl.h"
#include "messaging.h"
#include "scroll_bar_layout.h"

namespace plat {
namespace {

struct BarHit {
    int bar = SB_VERT;
    ScrollPart part = ScrollPart::None;
    Rect rect;
    ScrollBarView state;
};

// The bar of the window under the screen point, and what part of it.
std::optional<BarHit> scrollBarAt(const MachineState& m, const Window& window, int x, int y)
{
    if (window.state == ShowState::Minimized) return std::nullopt;
    const ScrollBarPlaces places = placeScrollBars(m.desktop.innerRect(window), window.style);
    if (places.vertical && places.vertical->contains(x, y))
        return BarHit{SB_VERT, scrollPartAt(*places.vertical, true, window.verticalScroll, x, y),
                      *places.vertical, window.verticalScroll};
    if (places.horizontal && places.horizontal->contains(x, y))
        return BarHit{SB_HORZ,
                      scrollPartAt(*places.horizontal, false, window.horizontalScroll, x, y),
                      *places.horizontal, window.horizontalScroll};
    if (places.corner && places.corner->contains(x, y)) return BarHit{};
    return std::nullopt;
}

WPARAM codeOf(ScrollPart part)
{
    switch (part) {
    case ScrollPart::LineUp: return SB_LINEUP;
    case ScrollPart::PageUp: return SB_PAGEUP;
    case ScrollPart::PageDown: return SB_PAGEDOWN;
    case ScrollPart::LineDown: return SB_LINEDOWN;
    case ScrollPart::None:
    case ScrollPart::Thumb: break;
    }
    return SB_ENDSCROLL;
}

} // namespace

void Machine::Impl::scrollBy(HWND hwnd, int bar, WPARAM code, int position)
{
    const UINT message = bar == SB_VERT ? WM_VSCROLL : WM_HSCROLL;
    postMessage(hwnd, message, code, MAKELONG(WORD(int16_t(position)), 0));
    postMessage(hwnd, message, SB_ENDSCROLL, 0);
    settle();
}

std::optional<Outcome> Machine::Impl::clickScrollBar(HWND topLevel, Window& window, int x, int y,
                                                     bool twice)
{
    const std::optional<BarHit> hit = scrollBarAt(state, window, x, y);
    if (!hit) return std::nullopt;
    state.desktop.activate(topLevel);
    const WPARAM code = codeOf(hit->part);
    // A double click on an arrow or the shaft is two clicks to a scroll bar.
    if (code != SB_ENDSCROLL)
        for (int click = 0; click < (twice ? 2 : 1); ++click)
            scrollBy(window.handle, hit->bar, code);
    settle();
    return Outcome{};
}

std::optional<int> Machine::scrollThumbAt(uint16_t hwnd, int x, int y) const
{
    MachineState& m = impl_->state;
    const Window* window = m.desktop.find(windowAt(m, hwnd, x, y));
    const std::optional<BarHit> hit = window ? scrollBarAt(m, *window, x, y) : std::nullopt;
    if (!hit || hit->part != ScrollPart::Thumb) return std::nullopt;
    return hit->state.position;
}

// The thumb's position comes from where it was taken and how far it was dragged, so that a
// program that scrolls as the thumb moves (and sets the position on the way) does not move it on.
Outcome Machine::dragScrollThumb(uint16_t hwnd, int x, int y, int toX, int toY, int from,
                                 bool letGo)
{
    MachineState& m = impl_->state;
    Window* top = nullptr;
    if (Outcome reach = impl_->userCanReach(hwnd, top); !reach) return reach;
    const HWND target = windowAt(m, hwnd, x, y);
    const Window* window = m.desktop.find(target);
    std::optional<BarHit> hit = window ? scrollBarAt(m, *window, x, y) : std::nullopt;
    if (!hit || hit->part == ScrollPart::None)
        return Outcome::failure("no scroll bar lies at " + std::to_string(x) + "," +
                                std::to_string(y));
    hit->state.position = from;
    const bool vertical = hit->bar == SB_VERT;
    const int position =
        draggedThumbPosition(hit->rect, vertical, hit->state, vertical ? toY - y : toX - x);
    m.desktop.activate(hwnd);
    const UINT message = vertical ? WM_VSCROLL : WM_HSCROLL;
    postMessage(target, message, SB_THUMBTRACK, MAKELONG(WORD(int16_t(position)), 0));
    if (letGo)
        impl_->scrollBy(target, hit->bar, SB_THUMBPOSITION, position);
    else
        impl_->settle();
    return {};
}

} // namespace plat
