/*
 * Puts X clients into frame windows, keeps their size and mapping in step with their machine
 * windows, and hands them back to the root. Framing a client records it under its id; placing,
 * showing and releasing it work from that record and do nothing when it is missing or belongs to
 * another hwnd. The counts of expected unmappings and the set of released clients are kept apart
 * from the record, so they outlast its erasure on release.
 */
#include "client_frames.h"

#include "client_info.h"

namespace x11 {
namespace {

// The server reads values in the order of the mask bits, lowest first, so a list for this mask
// must run x, y, width, height.
constexpr uint32_t kPlaceMask =
    XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT;

plat::FrameExtents offsetsFor(const plat::WindowView& view, const plat::FrameExtents& invisible)
{
    return plat::hostClientOffsets(plat::hostFrameOf(view.hostFrame, view.fullscreen), invisible);
}

} // namespace

void ClientFrames::frame(xcb_window_t client, xcb_window_t frameWindow, uint16_t hwnd,
                         const plat::Rect& bounds, const plat::WindowView& view)
{
    // With the redirect, the client's own map and configure requests reach the machine as events
    // instead of being carried out.
    const uint32_t frameEvents[] = {
        XCB_EVENT_MASK_EXPOSURE | XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE |
        XCB_EVENT_MASK_BUTTON_MOTION | XCB_EVENT_MASK_KEY_PRESS |
        XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY};
    xcb_change_window_attributes(x_.xcb(), frameWindow, XCB_CW_EVENT_MASK, frameEvents);
    const uint32_t clientEvents[] = {XCB_EVENT_MASK_STRUCTURE_NOTIFY |
                                     XCB_EVENT_MASK_PROPERTY_CHANGE};
    xcb_change_window_attributes(x_.xcb(), client, XCB_CW_EVENT_MASK, clientEvents);
    // Should the machine go, the client goes back to the root instead of with its frame.
    xcb_change_save_set(x_.xcb(), XCB_SET_MODE_INSERT, client);
    // The frame is the client's border now.
    const uint32_t noBorder = 0;
    xcb_configure_window(x_.xcb(), client, XCB_CONFIG_WINDOW_BORDER_WIDTH, &noBorder);
    const plat::FrameExtents invisible = invisibleMargins(x_, client);
    const plat::FrameExtents offsets = offsetsFor(view, invisible);
    xcb_reparent_window(x_.xcb(), client, frameWindow, int16_t(offsets.left), int16_t(offsets.top));
    // A click in the client activates its window first, then goes on to the client.
    xcb_grab_button(x_.xcb(), 0, client, XCB_EVENT_MASK_BUTTON_PRESS, XCB_GRAB_MODE_SYNC,
                    XCB_GRAB_MODE_ASYNC, XCB_NONE, XCB_NONE, XCB_BUTTON_INDEX_1, XCB_MOD_MASK_ANY);
    // The record must stand before place, which looks it up by view.handle: unless that equals
    // hwnd, the client is not sized. An older record under a reused id is overwritten.
    clients_[client] = Framed{hwnd, false, invisible, offsets};
    released_.erase(client);
    place(client, bounds, view);
}

void ClientFrames::place(xcb_window_t client, const plat::Rect& bounds,
                         const plat::WindowView& view)
{
    Framed* found = framedFor(client, view.handle);
    if (!found || view.state == plat::ShowState::Minimized) return;
    const plat::FrameExtents offsets = offsetsFor(view, found->invisible);
    found->offsets = offsets;
    const plat::ClientSize size = plat::hostClientSizeIn(bounds, offsets);
    const uint32_t values[] = {uint32_t(offsets.left), uint32_t(offsets.top), uint32_t(size.width),
                               uint32_t(size.height)};
    xcb_configure_window(x_.xcb(), client, kPlaceMask, values);
    // A real ConfigureNotify gives a position relative to the frame, and a request that changes
    // nothing brings none, so the client is told its place on the root here.
    confirmGeometry(client, bounds);
}

void ClientFrames::confirmGeometry(xcb_window_t client, const plat::Rect& bounds)
{
    auto found = clients_.find(client);
    if (found == clients_.end()) return;
    const plat::Rect inside = plat::hostClientIn(bounds, found->second.offsets);
    xcb_configure_notify_event_t notice{};
    notice.response_type = XCB_CONFIGURE_NOTIFY;
    notice.event = client;
    notice.window = client;
    notice.x = int16_t(inside.left);
    notice.y = int16_t(inside.top);
    notice.width = uint16_t(inside.right - inside.left);
    notice.height = uint16_t(inside.bottom - inside.top);
    xcb_send_event(x_.xcb(), 0, client, XCB_EVENT_MASK_STRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&notice));
}

void ClientFrames::setInvisibleMargins(xcb_window_t client, const plat::FrameExtents& invisible,
                                       const plat::Rect& bounds, const plat::WindowView& view)
{
    auto found = clients_.find(client);
    if (found == clients_.end()) return;
    // Stored first, since place works out the offsets from it. An icon is not placed now, but the
    // next show that maps it uses these margins.
    found->second.invisible = invisible;
    place(client, bounds, view);
}

plat::FrameExtents ClientFrames::invisibleOf(xcb_window_t client) const
{
    auto found = clients_.find(client);
    return found == clients_.end() ? plat::FrameExtents{} : found->second.invisible;
}

// The client shows while its window is shown and not an icon.
void ClientFrames::show(xcb_window_t client, const plat::Rect& bounds, const plat::WindowView& view)
{
    Framed* found = framedFor(client, view.handle);
    if (!found) return;
    Framed& framed = *found;
    const bool shown = view.visible && view.state != plat::ShowState::Minimized;
    const bool icon = view.visible && view.state == plat::ShowState::Minimized;
    // The server tells every event made after it carried out this request by a sequence number
    // as late, so that a client's request made before the icon is told from one made after.
    if (icon && !framed.icon) framed.iconSince = xcb_no_operation(x_.xcb()).sequence;
    // Set after the test above, so that repeated calls for the same icon keep the first iconSince.
    framed.icon = icon;
    if (shown && !framed.mapped) {
        // Placed before it is mapped, which also catches up on bounds that changed while it was an
        // icon.
        place(client, bounds, view);
        xcb_map_window(x_.xcb(), client);
        framed.mapped = true;
    } else if (!shown && framed.mapped) {
        ++expectedUnmaps_[client];
        xcb_unmap_window(x_.xcb(), client);
        framed.mapped = false;
    }
}

void ClientFrames::release(xcb_window_t client, uint16_t hwnd, const plat::Rect& bounds)
{
    Framed* found = framedFor(client, hwnd);
    if (!found) return;
    // Unmapping an unmapped client makes no event, so a count for it would stay and swallow a
    // later withdrawal. The flag is read before the erase, which leaves found dangling.
    if (found->mapped) ++expectedUnmaps_[client];
    clients_.erase(client);
    // Unmapped before the reparenting, because the server maps a window that was mapped again
    // under its new parent.
    xcb_unmap_window(x_.xcb(), client);
    xcb_reparent_window(x_.xcb(), client, x_.root(), int16_t(bounds.left), int16_t(bounds.top));
    xcb_change_save_set(x_.xcb(), XCB_SET_MODE_DELETE, client);
    released_.insert(client);
}

ClientFrames::Framed* ClientFrames::framedFor(xcb_window_t client, uint16_t hwnd)
{
    auto found = clients_.find(client);
    return found == clients_.end() || found->second.hwnd != hwnd ? nullptr : &found->second;
}

uint16_t ClientFrames::handleOf(xcb_window_t client) const
{
    auto found = clients_.find(client);
    return found == clients_.end() ? 0 : found->second.hwnd;
}

bool ClientFrames::iconAfter(xcb_window_t client, uint32_t eventSequence) const
{
    // The signed difference survives the wrap of the 32-bit sequence: with iconSince 2, event
    // 0xFFFFFFFF gives -3 and counts as earlier, while event 2 gives 0 and does not.
    auto found = clients_.find(client);
    return found != clients_.end() && found->second.icon &&
           int32_t(eventSequence - found->second.iconSince) < 0;
}

bool ClientFrames::mapped(xcb_window_t client) const
{
    auto found = clients_.find(client);
    return found != clients_.end() && found->second.mapped;
}

bool ClientFrames::consumeExpectedUnmap(xcb_window_t client)
{
    // Each call uses up one count: after two unmappings by the machine the answers are true, true,
    // false.
    auto found = expectedUnmaps_.find(client);
    if (found == expectedUnmaps_.end()) return false;
    if (--found->second == 0) expectedUnmaps_.erase(found);
    return true;
}

void ClientFrames::destroyed(xcb_window_t client)
{
    // A count left behind would swallow the first unmapping of the next window given this id.
    expectedUnmaps_.erase(client);
    released_.erase(client);
    clients_.erase(client);
}

void ClientFrames::withdrew(xcb_window_t client)
{
    // The client stays framed, so a later show can map it again and release counts no unmapping
    // for it.
    if (auto found = clients_.find(client); found != clients_.end()) found->second.mapped = false;
}

} // namespace x11
