// How a host client stops being the machine's: it is destroyed, or another parent takes it (its
// program, or a tool such as `xdotool windowreparent`). A client taken away is withdrawn as
// ICCCM has it: the machine forgets its window, its frame goes, and the display no longer acts
// on it; should it map again, it is a new window.
#include "host_clients.h"

#include "frame_set.h"

#include <xcb/xcb_icccm.h>

namespace x11 {

Outcome HostClients::destroyed(const xcb_destroy_notify_event_t& destroyed, uint64_t serial,
                               plat::Machine& machine)
{
    questions_.destroyed(destroyed.window);
    connections_.destroyed(destroyed.window);
    if (!current(destroyed.window, serial)) return Outcome::Handled;
    frames_.clients().destroyed(destroyed.window);
    return forget(destroyed.window, machine);
}

// Every copy of the event is taken (the client's own, its old and its new parent's): the first
// withdraws the window, the others find it gone. The machine's own framing and releasing of a
// client is no taking away: a client released stays the machine's until it goes, so that the
// session's end still asks it to close.
bool HostClients::reparentedAway(const xcb_reparent_notify_event_t& reparent) const
{
    if (reparent.parent == x_.root() && frames_.clients().releasedToRoot(reparent.window))
        return false;
    return reparent.parent != frames_.frameOfClient(reparent.window);
}

Outcome HostClients::reparented(const xcb_reparent_notify_event_t& reparent, uint64_t serial,
                                plat::Machine& machine)
{
    if (!current(reparent.window, serial) || !reparentedAway(reparent)) return Outcome::Handled;
    release(reparent.window);
    return forget(reparent.window, machine);
}

Outcome HostClients::forget(xcb_window_t client, plat::Machine& machine)
{
    adopted_.erase(client);
    framedAt_.erase(client);
    machine.hostWindowGone(client);
    return Outcome::Changed;
}

// What the window manager set on a client it managed is taken back, and the frame lets it go.
void HostClients::release(xcb_window_t client)
{
    frames_.clients().destroyed(client);
    xcb_change_save_set(x_.xcb(), XCB_SET_MODE_DELETE, client);
    xcb_ungrab_button(x_.xcb(), XCB_BUTTON_INDEX_1, client, XCB_MOD_MASK_ANY);
    const uint32_t noEvents = 0;
    xcb_change_window_attributes(x_.xcb(), client, XCB_CW_EVENT_MASK, &noEvents);
    xcb_delete_property(x_.xcb(), client, x_.atoms().wmState);
    xcb_delete_property(x_.xcb(), client, x_.ewmh()->_NET_WM_STATE);
    x_.flush();
}

} // namespace x11
