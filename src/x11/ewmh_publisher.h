// What tools read of the machine's windows (xprop, xdotool, wmctrl): each window's name, its
// EWMH and ICCCM states and frame extents, and on the root the client lists, in the order the
// windows were made and bottom-most first, and the active window. Tools know a host program's
// window by its client, the machine's own by its frame.
#pragma once

#include "connection.h"

#include "views.h"

#include <vector>

namespace x11 {

// ICCCM's WM_STATE of a window of the machine: withdrawn while hidden, iconic as an icon.
uint32_t wmStateOf(const plat::WindowView& view);

class EwmhPublisher {
  public:
    explicit EwmhPublisher(Connection& x) : x_(x) {}

    // The machine's own window: its title, as the machine draws it.
    void nameOwnWindow(xcb_window_t window, const plat::WindowView& view);
    // The states and frame extents of a window as tools know it (target); hostClient when the
    // target is a host program's client inside a frame of the machine's.
    void describe(xcb_window_t target, const plat::WindowView& view, bool hostClient);
    // Publishes the lists when they changed since the last time.
    void publishLists(const std::vector<xcb_window_t>& made,
                      const std::vector<xcb_window_t>& stacked);
    // Publishes the active window; false when it was already the one published.
    bool publishActive(xcb_window_t active);
    xcb_window_t active() const { return active_; }
    // The window is gone from the screen: the next publishing tells the active window again.
    void forgetActive(xcb_window_t window)
    {
        if (active_ == window) active_ = 0;
    }
    // The machine goes: no client and no active window are left to tools.
    void clear();

  private:
    Connection& x_;
    std::vector<xcb_window_t> publishedMade_;
    std::vector<xcb_window_t> publishedStacked_;
    xcb_window_t active_ = 0;
};

} // namespace x11
