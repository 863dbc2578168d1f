// The machine's frames against other clients: X lets any client unmap, destroy or reparent any
// window, but what the screen shows of the machine's windows is the machine's to say. A box that
// waits for the person would otherwise be hidden for good, and the session could never end.
#include "frame_set.h"

#include <algorithm>

namespace x11 {

// The keyboard's focus went with the window when it was unmapped: the active window takes it
// back once it shows again.
void FrameSet::takeFocusBack(xcb_window_t window)
{
    auto found = byWindow_.find(window);
    if (found == byWindow_.end()) return;
    const Frame& frame = frames_.at(found->second);
    const xcb_window_t active = ewmh_.active();
    if (active && (active == frame.window || active == frame.client))
        xcb_set_input_focus(x_.xcb(), XCB_INPUT_FOCUS_POINTER_ROOT, active, XCB_CURRENT_TIME);
}

void FrameSet::frameUnmapped(xcb_window_t window)
{
    auto found = byWindow_.find(window);
    if (found == byWindow_.end()) return;
    Frame& frame = frames_.at(found->second);
    // The machine's own unmapping has cleared `mapped` before its notice comes.
    if (!frame.mapped) return;
    xcb_map_window(x_.xcb(), frame.window);
    frame.drawn = false;
    takeFocusBack(frame.window);
    x_.flush();
}

void FrameSet::frameDestroyed(xcb_window_t window)
{
    auto found = byWindow_.find(window);
    if (found == byWindow_.end()) return;
    const uint16_t hwnd = found->second;
    const Frame& frame = frames_.at(hwnd);
    // A host client went with its frame: its own end, told first, takes the window away.
    if (frame.client) return;
    byWindow_.erase(found);
    if (auto listing = std::find(made_.begin(), made_.end(), window); listing != made_.end())
        made_.erase(listing);
    std::erase(stacked_, window);
    ewmh_.forgetActive(window);
    // The next reconcile finds the window without a frame and makes one.
    frames_.erase(hwnd);
    repairDue_ = true;
}

void FrameSet::frameReparented(xcb_window_t window, xcb_window_t parent)
{
    auto found = byWindow_.find(window);
    if (found == byWindow_.end() || parent == x_.root()) return;
    const Frame& frame = frames_.at(found->second);
    xcb_reparent_window(x_.xcb(), frame.window, x_.root(), int16_t(frame.bounds.left),
                        int16_t(frame.bounds.top));
    takeFocusBack(frame.window);
    // Above the window it was put into, where it stood before is the machine's to say: the next
    // reconcile stacks every frame again.
    stacked_.clear();
    repairDue_ = true;
    x_.flush();
}

} // namespace x11
