/*
 * Turns the machine's window views into X properties, on the windows themselves and on the root of
 * screen 0. Names, states and frame extents are written at each call, while the lists and the
 * active window are first compared with the values last sent. Nothing here flushes the connection
 * or waits for a reply.
 */
#include "ewmh_publisher.h"

#include "host_frame.h"
#include "picture/cp1252.h"

#include <xcb/xcb_icccm.h>

namespace x11 {

uint32_t wmStateOf(const plat::WindowView& view)
{
    // Visibility comes first: a window both hidden and minimized is withdrawn, not iconic.
    if (!view.visible) return XCB_ICCCM_WM_STATE_WITHDRAWN;
    return view.state == plat::ShowState::Minimized ? XCB_ICCCM_WM_STATE_ICONIC
                                                    : XCB_ICCCM_WM_STATE_NORMAL;
}

void EwmhPublisher::nameOwnWindow(xcb_window_t window, const plat::WindowView& view)
{
    // Both names take their length in bytes from the converted text, which can be longer than the
    // caption.
    const std::string title = picture::utf8Of(view.caption);
    xcb_ewmh_set_wm_name(x_.ewmh(), window, uint32_t(title.size()), title.data());
    xcb_icccm_set_wm_name(x_.xcb(), window, x_.atoms().utf8String, 8, uint32_t(title.size()),
                          title.data());
}

void EwmhPublisher::describe(xcb_window_t target, const plat::WindowView& view, bool hostClient)
{
    xcb_ewmh_connection_t* ewmh = x_.ewmh();
    std::vector<xcb_atom_t> states;
    if (view.state == plat::ShowState::Minimized) states.push_back(ewmh->_NET_WM_STATE_HIDDEN);
    if (view.state == plat::ShowState::Maximized && view.fullscreen) {
        // Fullscreen counts only while maximized: a minimized window with that flag gets HIDDEN
        // alone.
        states.push_back(ewmh->_NET_WM_STATE_FULLSCREEN);
    } else if (view.state == plat::ShowState::Maximized) {
        states.push_back(ewmh->_NET_WM_STATE_MAXIMIZED_VERT);
        states.push_back(ewmh->_NET_WM_STATE_MAXIMIZED_HORZ);
    }
    // The list replaces the old one whole, so a restored window's empty list clears its earlier
    // states.
    xcb_ewmh_set_wm_state(ewmh, target, uint32_t(states.size()), states.data());
    // WM_STATE is a pair: the state, then the icon window, of which there is none.
    const uint32_t wmState[] = {wmStateOf(view), XCB_NONE};
    xcb_change_property(x_.xcb(), XCB_PROP_MODE_REPLACE, target, x_.atoms().wmState,
                        x_.atoms().wmState, 32, 2, wmState);
    // The machine draws the whole of its own windows: their frame is part of the client.
    const plat::FrameExtents e =
        hostClient ? plat::hostFrameOf(view.hostFrame, view.fullscreen) : plat::FrameExtents{};
    xcb_ewmh_set_frame_extents(ewmh, target, uint32_t(e.left), uint32_t(e.right), uint32_t(e.top),
                               uint32_t(e.bottom));
}

void EwmhPublisher::publishLists(const std::vector<xcb_window_t>& made,
                                 const std::vector<xcb_window_t>& stacked)
{
    // Order counts: a restack from {a, b} to {b, a} sends both lists again.
    if (made == publishedMade_ && stacked == publishedStacked_) return;
    publishedMade_ = made;
    publishedStacked_ = stacked;
    xcb_ewmh_set_client_list(x_.ewmh(), 0, uint32_t(publishedMade_.size()), publishedMade_.data());
    xcb_ewmh_set_client_list_stacking(x_.ewmh(), 0, uint32_t(publishedStacked_.size()),
                                      publishedStacked_.data());
}

// After forgetActive has set active_ to 0, the same window counts as new and is sent again.
bool EwmhPublisher::publishActive(xcb_window_t active)
{
    if (active == active_) return false;
    active_ = active;
    xcb_ewmh_set_active_window(x_.ewmh(), 0, active);
    return true;
}

void EwmhPublisher::clear()
{
    // With a count of 0 the null data is not read.
    xcb_ewmh_set_client_list(x_.ewmh(), 0, 0, nullptr);
    xcb_ewmh_set_client_list_stacking(x_.ewmh(), 0, 0, nullptr);
    xcb_ewmh_set_active_window(x_.ewmh(), 0, XCB_NONE);
}

} // namespace x11
