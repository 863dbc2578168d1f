/*
 * Turns messages and configure requests from X clients into calls on the machine.
 * answerClientMessage() finds the window that is meant and picks the action by message type; state
 * changes go on to answerMaximizeState(), which hands fullscreen to its own helper. Both state
 * helpers compare the wish with the window's current view and act only on a difference, so a
 * repeated request does nothing.
 */
#include "client_requests.h"

#include "geometry.h"

#include <xcb/xcb_icccm.h>

namespace x11 {
namespace {

// A host client's own wish for the whole screen (F11), or to leave it.
void answerFullscreenState(const FrameSet& frames, uint16_t hwnd,
                           const xcb_client_message_event_t& message, plat::Machine& machine)
{
    const plat::WindowView* view = frames.viewOf(hwnd);
    // Fullscreen is for host clients only; a request for one of the machine's own windows ends
    // here.
    if (!view || !view->hostClient) return;
    const uint32_t action = message.data.data32[0];
    // The fullscreen flag counts only while the window is maximized. An icon that still carries
    // the flag counts as not fullscreen, so an add request for it goes through.
    const bool fullscreen = view->fullscreen && view->state == plat::ShowState::Maximized;
    // An action other than add or toggle counts as remove. Toggle on a fullscreen window gives
    // false, on any other true.
    const bool want =
        action == XCB_EWMH_WM_STATE_ADD || (action == XCB_EWMH_WM_STATE_TOGGLE && !fullscreen);
    if (want == fullscreen) return;
    plat::HostWindowChange change;
    change.fullscreen = want;
    machine.changeHostWindow(view->hostClient, change);
}

void answerMaximizeState(xcb_ewmh_connection_t* ewmh, const FrameSet& frames, uint16_t hwnd,
                         const xcb_client_message_event_t& message, plat::Machine& machine)
{
    const uint32_t action = message.data.data32[0];
    const xcb_atom_t first = message.data.data32[1];
    // A message can name two states. Fullscreen in either place decides it, and a maximized state
    // beside it is ignored.
    if (first == ewmh->_NET_WM_STATE_FULLSCREEN ||
        message.data.data32[2] == ewmh->_NET_WM_STATE_FULLSCREEN) {
        answerFullscreenState(frames, hwnd, message, machine);
        return;
    }
    // Either direction maximizes or restores the whole window, as the machine has no state for one
    // direction alone. Only the first state named is looked at.
    if (first != ewmh->_NET_WM_STATE_MAXIMIZED_VERT && first != ewmh->_NET_WM_STATE_MAXIMIZED_HORZ)
        return;
    const plat::WindowView* view = frames.viewOf(hwnd);
    // A window without a view counts as not maximized, so a remove request for it does nothing.
    const bool maximized = view && view->state == plat::ShowState::Maximized;
    const bool want =
        action == XCB_EWMH_WM_STATE_ADD || (action == XCB_EWMH_WM_STATE_TOGGLE && !maximized);
    if (want && !maximized) machine.maximize(hwnd);
    if (!want && maximized) machine.restore(hwnd);
}

} // namespace

void answerClientMessage(Connection& x, const FrameSet& frames,
                         const xcb_client_message_event_t& message, plat::Machine& machine)
{
    xcb_ewmh_connection_t* ewmh = x.ewmh();
    // The id is tried as a frame first, then as a framed client; 0 from both means that the window
    // is not ours.
    const uint16_t hwnd = frames.handleOf(message.window)
                              ? frames.handleOf(message.window)
                              : frames.clients().handleOf(message.window);
    if (!hwnd) return;
    if (message.type == ewmh->_NET_ACTIVE_WINDOW) {
        const plat::WindowView* view = frames.viewOf(hwnd);
        // Activating an icon opens it, so that the window asked for really comes up.
        if (view && view->state == plat::ShowState::Minimized)
            machine.openIcon(hwnd);
        else
            machine.activate(hwnd);
    } else if (message.type == ewmh->_NET_CLOSE_WINDOW) {
        machine.close(hwnd);
    } else if (message.type == x.atoms().wmChangeState &&
               message.data.data32[0] == XCB_ICCCM_WM_STATE_ICONIC) {
        machine.minimize(hwnd);
    } else if (message.type == ewmh->_NET_WM_STATE) {
        answerMaximizeState(ewmh, frames, hwnd, message, machine);
    }
}

void answerToolConfigure(Connection& x, const FrameSet& frames, uint16_t hwnd,
                         const xcb_configure_request_event_t& request, plat::Machine& machine)
{
    const plat::WindowView* view = frames.viewOf(hwnd);
    if (!view || view->state != plat::ShowState::Normal) return;
    // The request is applied to the present rectangle, and a waiting box is then moved back onto
    // the screen before the machine sees the result.
    plat::Rect rect = configuredRect(view->rect, configureAsked(request));
    if (view->waitsForUser)
        rect = keptOnScreen(rect, x.screen()->width_in_pixels, x.screen()->height_in_pixels);
    machine.move(hwnd, rect);
}

} // namespace x11
