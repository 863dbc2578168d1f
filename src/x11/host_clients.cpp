#include "host_clients.h"

#include "client_info.h"
#include "frame_set.h"
#include "geometry.h"
#include "text.h"

namespace x11 {

Outcome HostClients::mapRequested(const xcb_map_request_event_t& request, plat::Machine& machine)
{
    const xcb_window_t client = request.window;
    if (adopted_.contains(client)) {
        questions_.mapped(client);
        machine.changeHostWindow(client, plat::HostWindowChange{{}, {}, false});
        return Outcome::Changed;
    }
    if (isTransient(x_, client) || !machine.booted()) {
        // A program's dialogs and popups are its own: they stand where it puts them. Between two
        // sessions of Windows nothing frames a window: it shows as it asks.
        xcb_map_window(x_.xcb(), client);
        // A program that closes asks the person there: "Save changes?".
        if (questions_.mapped(client)) questions_.giveKeyboard(client);
        return Outcome::Changed;
    }
    const plat::HostWindowInfo info = describeClient(x_, client);
    // A window whose program has already gone has nothing left to frame.
    if (info.clientWidth == 0) return Outcome::Changed;
    questions_.mapped(client);
    adopted_[client] = info.pid;
    if (!machine.adoptHostWindow(info)) adopted_.erase(client);
    return Outcome::Changed;
}

Outcome HostClients::mapRequestedWhileWaiting(const xcb_map_request_event_t& request,
                                              FirstWindowWait& wait)
{
    if (request.parent != x_.root() || adopted_.contains(request.window) ||
        isTransient(x_, request.window))
        return Outcome::Kept;
    const plat::HostWindowInfo info = describeClient(x_, request.window);
    if (info.clientWidth == 0) return Outcome::Handled; // gone already
    adopted_[info.client] = info.pid;
    wait.windows.push_back(info);
    if (info.pid == wait.pid) wait.came = true;
    return Outcome::Handled;
}

// A window not framed yet may place and size itself as it likes.
void HostClients::grantConfigure(const xcb_configure_request_event_t& request)
{
    const ConfigureValues granted = grantedValues(request);
    xcb_configure_window(x_.xcb(), request.window, request.value_mask, granted.values);
    xcb_flush(x_.xcb());
}

// A program that sizes its window before it maps it waits for the answer.
Outcome HostClients::configureRequestedWhileWaiting(const xcb_configure_request_event_t& request)
{
    if (adopted_.contains(request.window)) return Outcome::Kept;
    grantConfigure(request);
    return Outcome::Handled;
}

Outcome HostClients::configureRequested(const xcb_configure_request_event_t& request,
                                        plat::Machine& machine)
{
    if (!adopted_.contains(request.window) || !frames_.viewOfClient(request.window)) {
        grantConfigure(request);
        return Outcome::Changed;
    }
    // The frame is the machine's to size: the client says only what size it wants to be.
    const plat::ClientSize now =
        plat::hostClientSizeIn(frames_.viewOfClient(request.window)->normalRect);
    const plat::ClientSize asked = askedClientSize(now, configureAsked(request));
    if (asked != now)
        machine.changeHostWindow(request.window, plat::HostWindowChange{{}, asked, {}});
    else
        frames_.confirmClientGeometry(request.window);
    return Outcome::Changed;
}

Outcome HostClients::unmapped(const xcb_unmap_notify_event_t& unmap, plat::Machine& machine)
{
    questions_.gone(unmap.window);
    if (unmap.event != unmap.window || !adopted_.contains(unmap.window)) return Outcome::Handled;
    // The machine's own unmapping of an icon or a hidden window is no withdrawal.
    if (frames_.clients().consumeExpectedUnmap(unmap.window)) return Outcome::Changed;
    frames_.clients().withdrew(unmap.window);
    machine.changeHostWindow(unmap.window, plat::HostWindowChange{{}, {}, true});
    return Outcome::Changed;
}

Outcome HostClients::destroyed(const xcb_destroy_notify_event_t& destroyed, plat::Machine& machine)
{
    questions_.destroyed(destroyed.window);
    if (!adopted_.contains(destroyed.window)) return Outcome::Handled;
    adopted_.erase(destroyed.window);
    frames_.clients().destroyed(destroyed.window);
    machine.hostWindowGone(destroyed.window);
    return Outcome::Changed;
}

Outcome HostClients::propertyChanged(const xcb_property_notify_event_t& property,
                                     plat::Machine& machine)
{
    if (!adopted_.contains(property.window)) return Outcome::Handled;
    if (property.atom == XCB_ATOM_WM_NAME || property.atom == x_.ewmh()->_NET_WM_NAME)
        machine.changeHostWindow(property.window,
                                 plat::HostWindowChange{clientTitle(x_, property.window), {}, {}});
    return Outcome::Changed;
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
    for (const auto& [client, pid] : adopted_) clients.push_back({client, pid});
    adopted_.clear();
    return clients;
}

} // namespace x11
