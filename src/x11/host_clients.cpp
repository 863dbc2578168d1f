#include "host_clients.h"

#include "client_info.h"
#include "client_properties.h"
#include "client_role.h"
#include "frame_set.h"
#include "geometry.h"
#include "reply.h"

#include <xcb/screensaver.h>

namespace x11 {

Outcome HostClients::mapRequested(const xcb_map_request_event_t& request, uint64_t serial,
                                  uint32_t sequence, plat::Machine& machine)
{
    const xcb_window_t client = request.window;
    if (current(client, serial)) {
        questions_.mapped(client);
        // A client maps its window again to leave the icon, or to come back from the withdrawn
        // state, as an icon when its WM_HINTS ask for one.
        const plat::WindowView* view = frames_.viewOfClient(client);
        // A program that shows its window twice as it starts (a GApplication's activate presents
        // the window it has just shown) asked before the restore made it an icon: it stays one.
        if (frames_.clients().iconAfter(client, sequence)) return Outcome::Handled;
        if (view && view->visible && view->state == plat::ShowState::Minimized) {
            machine.openIcon(view->handle);
            return Outcome::Changed;
        }
        plat::HostWindowChange change;
        change.withdrawn = false;
        change.iconic = asksForIcon(x_, client);
        machine.changeHostWindow(client, change);
        return Outcome::Changed;
    }
    if (!machine.booted() || clientRole(x_, client).popup) {
        // A program's menus and popups are its own: they stand where it puts them. Between two
        // sessions of Windows nothing frames a window: it shows as it asks.
        xcb_map_window(x_.xcb(), client);
        // A program that closes asks the person there: "Save changes?".
        if (questions_.mapped(client)) questions_.giveKeyboard(client);
        return Outcome::Changed;
    }
    const plat::HostWindowInfo info = describe(client);
    // A window whose program has already gone has nothing left to frame.
    if (info.clientWidth == 0) return Outcome::Changed;
    questions_.mapped(client);
    adopt(info, serial);
    if (!machine.adoptHostWindow(info)) adopted_.erase(client);
    return Outcome::Changed;
}

void HostClients::created(const xcb_create_notify_event_t& created)
{
    if (created.parent == x_.root()) connections_.created(created.window);
}

plat::HostWindowInfo HostClients::describe(xcb_window_t client)
{
    plat::HostWindowInfo info = describeClient(x_, client);
    const ClientConnections::Seen connection = connections_.of(client);
    info.connection = connection.number;
    info.connectionSince = connection.since;
    return info;
}

void HostClients::adopt(const plat::HostWindowInfo& info, uint64_t serial)
{
    adopted_[info.client] = Adopted{info.pid, serial};
}

const HostClients::Adopted* HostClients::current(xcb_window_t client, uint64_t serial) const
{
    auto found = adopted_.find(client);
    if (found == adopted_.end() || serial < found->second.since) return nullptr;
    return &found->second;
}

// A window not framed yet may place and size itself as it likes.
void HostClients::grantConfigure(const xcb_configure_request_event_t& request)
{
    const ConfigureValues granted = grantedValues(request);
    xcb_configure_window(x_.xcb(), request.window, request.value_mask, granted.values);
    xcb_flush(x_.xcb());
}

Outcome HostClients::unmapped(const xcb_unmap_notify_event_t& unmap, uint64_t serial,
                              plat::Machine& machine)
{
    questions_.gone(unmap.window);
    if (unmap.event != unmap.window || !current(unmap.window, serial)) return Outcome::Handled;
    // The machine's own unmapping of an icon or a hidden window is no withdrawal.
    if (frames_.clients().consumeExpectedUnmap(unmap.window)) return Outcome::Changed;
    frames_.clients().withdrew(unmap.window);
    plat::HostWindowChange change;
    change.withdrawn = true;
    machine.changeHostWindow(unmap.window, change);
    return Outcome::Changed;
}

Outcome HostClients::propertyChanged(const xcb_property_notify_event_t& property, uint64_t serial,
                                     plat::Machine& machine)
{
    if (!current(property.window, serial)) return Outcome::Handled;
    plat::HostWindowChange change;
    if (property.atom == XCB_ATOM_WM_NAME || property.atom == x_.ewmh()->_NET_WM_NAME) {
        // Read once at the end of the burst, however many times it changed in it.
        retitled_.insert(property.window);
        return Outcome::Handled;
    } else if (property.atom == XCB_ATOM_WM_NORMAL_HINTS) {
        // A size stated later (GTK 4 states its minimum once it has laid itself out) holds too.
        if (!frames_.viewOfClient(property.window)) return Outcome::Handled;
        change.sizeHints = clientSizeHints(x_, property.window);
    } else if (property.atom == x_.atoms().wmState) {
        // The window manager's own first WM_STATE on the window stamps when it was framed.
        framedAt_.try_emplace(property.window, property.time);
        return Outcome::Handled;
    } else if (property.atom == x_.ewmh()->_NET_WM_USER_TIME) {
        noteUserTime(property.window, property.time);
        return Outcome::Handled;
    } else if (property.atom == x_.atoms().gtkFrameExtents) {
        frames_.setInvisibleMargins(property.window, invisibleMargins(x_, property.window));
        return Outcome::Handled;
    } else {
        return Outcome::Handled;
    }
    machine.changeHostWindow(property.window, change);
    return Outcome::Changed;
}

// A program's user time says when the person last typed or clicked in it, but some programs also
// set it when they show a window, to the time of whatever came last, or to a time just after the
// framing (Qt): only a time after the window was framed is the person's, and only when the server
// saw a key or a button since the framing. Its idle time says when it last saw one: taken from
// the time of the change (`changedAt`), which the question follows, it puts the input no later
// than it was.
void HostClients::noteUserTime(xcb_window_t client, uint32_t changedAt)
{
    const auto framed = framedAt_.find(client);
    if (framed == framedAt_.end()) return;
    const xcb_screensaver_query_info_cookie_t idleAsked =
        xcb_screensaver_query_info(x_.xcb(), x_.root());
    const Reply<xcb_screensaver_query_info_reply_t> idle{
        xcb_screensaver_query_info_reply(x_.xcb(), idleAsked, nullptr)};
    uint32_t time = 0;
    if (!xcb_ewmh_get_wm_user_time_reply(x_.ewmh(), xcb_ewmh_get_wm_user_time(x_.ewmh(), client),
                                         &time, nullptr) ||
        int32_t(time - framed->second) <= 0)
        return;
    if (idle && int32_t(changedAt - idle->ms_since_user_input - framed->second) <= 0) return;
    lastUserTime_ =
        laterAction(lastUserTime_, SeenAction{time, frames_.clients().handleOf(client)});
}

bool HostClients::mayActivate(const xcb_client_message_event_t& request,
                              std::optional<SeenAction> lastAction, uint64_t now) const
{
    const auto asking = adopted_.find(request.window);
    if (asking == adopted_.end()) return true;
    lastAction = laterAction(lastAction, lastUserTime_);
    const plat::WindowView* view = frames_.viewOf(frames_.clients().handleOf(request.window));
    if (view && keepsItsPlacing(view->placedByAnotherAt, view->visible, now)) {
        // Only the person's own click or key since the window was framed lets a request through
        // then, from a program or from a tool alike.
        const auto framed = framedAt_.find(request.window);
        if (!lastAction || framed == framedAt_.end() ||
            int32_t(lastAction->time - framed->second) <= 0)
            return false;
    }
    std::optional<PersonsAction> last;
    if (lastAction) {
        const plat::WindowView* acted = frames_.viewOf(lastAction->hwnd);
        const auto actedOn = acted ? adopted_.find(acted->hostClient) : adopted_.end();
        // The same program: the window itself, or another of its process.
        const bool same = actedOn != adopted_.end() &&
                          (actedOn->first == asking->first ||
                           (asking->second.pid > 0 && actedOn->second.pid == asking->second.pid));
        last = PersonsAction{lastAction->time, same};
    }
    return honoursActivation(request.data.data32[0], request.data.data32[1], last);
}

bool HostClients::askToClose(xcb_window_t client)
{
    if (!supportsProtocol(x_, client, x_.atoms().wmDeleteWindow)) return false;
    sendProtocol(x_, client, x_.atoms().wmDeleteWindow);
    questions_.asked(client);
    return true;
}

void HostClients::disconnect(xcb_window_t client)
{
    xcb_kill_client(x_.xcb(), client);
}

std::vector<plat::HostClient> HostClients::takeAll()
{
    std::vector<plat::HostClient> clients;
    for (const auto& [client, adopted] : adopted_) clients.push_back({client, adopted.pid});
    adopted_.clear();
    framedAt_.clear();
    return clients;
}

} // namespace x11
