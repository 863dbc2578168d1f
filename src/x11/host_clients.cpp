#include "host_clients.h"

#include "client_info.h"
#include "frame_set.h"
#include "geometry.h"
#include "text.h"

namespace x11 {

Outcome HostClients::mapRequested(const xcb_map_request_event_t& request, uint64_t serial,
                                  plat::Machine& machine)
{
    const xcb_window_t client = request.window;
    if (const Adopted* adopted = current(client, serial); adopted && !adopted->gone) {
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
    adopt(info, serial);
    if (!machine.adoptHostWindow(info)) adopted_.erase(client);
    return Outcome::Changed;
}

Outcome HostClients::mapRequestedWhileWaiting(const xcb_map_request_event_t& request,
                                              uint64_t serial, FirstWindowWait& wait)
{
    // A window taken in that maps again is shown by the live column, after what came before.
    const Adopted* adopted = current(request.window, serial);
    if (request.parent != x_.root() || (adopted && !adopted->gone) ||
        isTransient(x_, request.window))
        return Outcome::Kept;
    const plat::HostWindowInfo info = describeClient(x_, request.window);
    if (info.clientWidth == 0) return Outcome::Handled; // gone already
    adopt(info, serial);
    wait.windows.push_back(info);
    if (info.pid == wait.pid) wait.came = true;
    return Outcome::Handled;
}

void HostClients::adopt(const plat::HostWindowInfo& info, uint64_t serial)
{
    adopted_[info.client] = Adopted{info.pid, serial, false};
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

// A program that sizes its window before it maps it waits for the answer.
Outcome HostClients::configureRequestedWhileWaiting(const xcb_configure_request_event_t& request,
                                                    uint64_t serial)
{
    if (const Adopted* adopted = current(request.window, serial); adopted && !adopted->gone)
        return Outcome::Kept;
    grantConfigure(request);
    return Outcome::Handled;
}

Outcome HostClients::unmapped(const xcb_unmap_notify_event_t& unmap, uint64_t serial,
                              plat::Machine& machine)
{
    questions_.gone(unmap.window);
    const Adopted* adopted = current(unmap.window, serial);
    if (unmap.event != unmap.window || !adopted || adopted->gone) return Outcome::Handled;
    // The machine's own unmapping of an icon or a hidden window is no withdrawal.
    if (frames_.clients().consumeExpectedUnmap(unmap.window)) return Outcome::Changed;
    frames_.clients().withdrew(unmap.window);
    machine.changeHostWindow(unmap.window, plat::HostWindowChange{{}, {}, true});
    return Outcome::Changed;
}

Outcome HostClients::propertyChanged(const xcb_property_notify_event_t& property, uint64_t serial)
{
    const Adopted* adopted = current(property.window, serial);
    if (!adopted || adopted->gone) return Outcome::Handled;
    if (property.atom == XCB_ATOM_WM_NAME || property.atom == x_.ewmh()->_NET_WM_NAME)
        retitled_.insert(property.window);
    return Outcome::Handled;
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
    for (const auto& [client, adopted] : adopted_)
        if (!adopted.gone) clients.push_back({client, adopted.pid});
    adopted_.clear();
    return clients;
}

} // namespace x11
