// A window's own scroll bars: their ranges and positions, and the scrolling of its client area.
// A bar shows while its range is not empty; showing or hiding it changes the client area, which
// is then painted anew.
#include "scroll_bar_layout.h"
#include "user_state.h"

#include <algorithm>

using namespace plat;

namespace {

Window* windowOf(HWND hwnd)
{
    return userState().desktop.find(hwnd);
}

// Only SB_VERT and SB_HORZ name a bar here. Anything else, SB_BOTH included, gives null, and the
// callers then do nothing or report 0.
ScrollBarView* barOf(Window& window, int bar)
{
    if (bar == SB_VERT) return &window.verticalScroll;
    if (bar == SB_HORZ) return &window.horizontalScroll;
    return nullptr;
}

DWORD styleOf(int bar)
{
    return bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL;
}

// A hidden window is still touched but not marked for painting.
void repaint(Window& window)
{
    UserState& m = userState();
    m.desktop.touch(window.handle);
    if (!window.visible) return;
    m.desktop.markForPainting(window.handle);
}

void showBar(Window& window, int bar, bool show)
{
    const DWORD style = show ? window.style | styleOf(bar) : window.style & ~styleOf(bar);
    // Stopping when the style is unchanged spares the window a repaint each time a program sets a
    // range that leaves the bar as it was.
    if (style == window.style) return;
    window.style = style;
    repaint(window);
}

} // namespace

void WINAPI SetScrollRange(HWND hwnd, int bar, int minimum, int maximum, BOOL redraw)
{
    Window* window = windowOf(hwnd);
    ScrollBarView* scroll = window ? barOf(*window, bar) : nullptr;
    if (!scroll) return;
    const ScrollBarView before = *scroll;
    scroll->minimum = minimum;
    // A maximum below the minimum is raised to it, so 10 to 5 becomes the empty range 10 to 10 and
    // the bar is hidden. This also keeps the bounds in order, which std::clamp requires here and
    // in SetScrollPos.
    scroll->maximum = std::max(minimum, maximum);
    // The position is pulled into the new range: at 80, a change from 0 to 100 to 0 to 50 leaves
    // it at 50.
    scroll->position = std::clamp(scroll->position, scroll->minimum, scroll->maximum);
    showBar(*window, bar, scroll->maximum > scroll->minimum);
    // The redraw flag governs only this touch; showing or hiding the bar repaints regardless of
    // it.
    if (redraw && *scroll != before) userState().desktop.touch(hwnd);
}

void WINAPI GetScrollRange(HWND hwnd, int bar, int* minimum, int* maximum)
{
    Window* window = windowOf(hwnd);
    const ScrollBarView* scroll = window ? barOf(*window, bar) : nullptr;
    if (minimum) *minimum = scroll ? scroll->minimum : 0;
    if (maximum) *maximum = scroll ? scroll->maximum : 0;
}

// Returns the position before the call, and the new one is limited to the range: 120 in a range of
// 0 to 100 is stored as 100.
int WINAPI SetScrollPos(HWND hwnd, int bar, int position, BOOL redraw)
{
    Window* window = windowOf(hwnd);
    ScrollBarView* scroll = window ? barOf(*window, bar) : nullptr;
    if (!scroll) return 0;
    const int previous = scroll->position;
    scroll->position = std::clamp(position, scroll->minimum, scroll->maximum);
    if (redraw && scroll->position != previous) userState().desktop.touch(hwnd);
    return previous;
}

int WINAPI GetScrollPos(HWND hwnd, int bar)
{
    Window* window = windowOf(hwnd);
    const ScrollBarView* scroll = window ? barOf(*window, bar) : nullptr;
    return scroll ? scroll->position : 0;
}

void WINAPI ShowScrollBar(HWND hwnd, int bar, BOOL show)
{
    Window* window = windowOf(hwnd);
    if (!window) return;
    if (bar == SB_VERT || bar == SB_BOTH) showBar(*window, SB_VERT, show);
    if (bar == SB_HORZ || bar == SB_BOTH) showBar(*window, SB_HORZ, show);
}

// Moves the child windows by the offset and has the whole window painted again, rather than
// shifting what is already drawn. Both rectangles are ignored. With dy of -16, a child at top 40
// goes to 24 and keeps its size.
void WINAPI ScrollWindow(HWND hwnd, int dx, int dy, const RECT*, const RECT*)
{
    UserState& m = userState();
    Window* window = windowOf(hwnd);
    if (!window) return;
    for (HWND hwndChild : window->children) {
        Window* child = m.desktop.find(hwndChild);
        if (!child) continue;
        const Rect& r = child->normal;
        m.desktop.setNormal(hwndChild, {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy});
    }
    repaint(*window);
}
