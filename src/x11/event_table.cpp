#include "event_table.h"

#include "client_requests.h"
#include "frame_set.h"
#include "host_clients.h"
#include "input.h"
#include "menu_popup.h"
#include "x_errors.h"

#include <array>

namespace x11 {
namespace {

template <class Specific> const Specific& as(const xcb_generic_event_t& event)
{
    return reinterpret_cast<const Specific&>(event);
}

Outcome errorToLog(EventContext& c, const xcb_generic_event_t& event)
{
    c.errors.take(as<xcb_generic_error_t>(event));
    return Outcome::Handled;
}

Outcome keyPressToInput(EventContext& c, const xcb_generic_event_t& event)
{
    c.input.keyPressed(as<xcb_key_press_event_t>(event), *c.machine);
    return Outcome::Changed;
}

Outcome buttonPressToInput(EventContext& c, const xcb_generic_event_t& event)
{
    c.input.pressed(as<xcb_button_press_event_t>(event), *c.machine);
    return Outcome::Changed;
}

Outcome buttonReleaseToInput(EventContext& c, const xcb_generic_event_t& event)
{
    c.input.released(as<xcb_button_release_event_t>(event), *c.machine);
    return Outcome::Changed;
}

Outcome motionToInput(EventContext& c, const xcb_generic_event_t& event)
{
    c.input.moved(as<xcb_motion_notify_event_t>(event));
    return Outcome::Changed;
}

// The server lost part of a window: what paints it paints it again, once the last exposure of a
// series has come.
Outcome exposeToPainter(EventContext& c, const xcb_generic_event_t& event)
{
    const auto& expose = as<xcb_expose_event_t>(event);
    if (expose.count != 0) return Outcome::Handled;
    if (expose.window == c.menu.window())
        c.menu.paint();
    else
        c.frames.repaint(expose.window, event.full_sequence);
    return Outcome::Handled;
}

Outcome unmapOfHostClient(EventContext& c, const xcb_generic_event_t& event)
{
    const auto& unmap = as<xcb_unmap_notify_event_t>(event);
    // A frame of the machine's that another client unmapped shows again.
    if (c.frames.handleOf(unmap.window)) {
        c.frames.frameUnmapped(unmap.window);
        return Outcome::Handled;
    }
    return c.clients.unmapped(unmap, c.serial, *c.machine);
}

Outcome destroyOfHostClient(EventContext& c, const xcb_generic_event_t& event)
{
    const auto& destroyed = as<xcb_destroy_notify_event_t>(event);
    // A frame of the machine's that another client destroyed is made again.
    if (c.frames.handleOf(destroyed.window)) {
        c.frames.frameDestroyed(destroyed.window);
        return Outcome::Changed;
    }
    return c.clients.destroyed(destroyed, c.serial, *c.machine);
}

Outcome propertyOfHostClient(EventContext& c, const xcb_generic_event_t& event)
{
    return c.clients.propertyChanged(as<xcb_property_notify_event_t>(event), c.serial, *c.machine);
}

Outcome reparentOfHostClient(EventContext& c, const xcb_generic_event_t& event)
{
    const auto& reparent = as<xcb_reparent_notify_event_t>(event);
    // A frame of the machine's that another client put elsewhere goes back onto the root.
    if (c.frames.handleOf(reparent.window)) {
        c.frames.frameReparented(reparent.window, reparent.parent);
        return Outcome::Changed;
    }
    return c.clients.reparented(reparent, c.serial, *c.machine);
}

// The machine maps its own windows itself; every other window that asks is a client's.
Outcome mapRequestOfClient(EventContext& c, const xcb_generic_event_t& event)
{
    const auto& request = as<xcb_map_request_event_t>(event);
    if (c.frames.handleOf(request.window)) return Outcome::Handled;
    return c.clients.mapRequested(request, c.serial, event.full_sequence, *c.machine);
}

// A tool that configures one of the machine's own windows moves it as the user would.
Outcome configureRequestOfClient(EventContext& c, const xcb_generic_event_t& event)
{
    const auto& request = as<xcb_configure_request_event_t>(event);
    if (const uint16_t hwnd = c.frames.handleOf(request.window)) {
        answerToolConfigure(c.x, c.frames, hwnd, request, *c.machine);
        return Outcome::Handled;
    }
    return c.clients.configureRequested(request, c.serial);
}

Outcome clientMessageToRequests(EventContext& c, const xcb_generic_event_t& event)
{
    const auto& message = as<xcb_client_message_event_t>(event);
    if (message.type == c.x.atoms().endSession) {
        c.endRequested = true;
        return Outcome::Handled;
    }
    if (!c.machine) return Outcome::Handled;
    if (message.type == c.x.ewmh()->_NET_WM_MOVERESIZE) {
        if (const uint16_t hwnd = c.frames.clients().handleOf(message.window))
            c.input.clientAskedDrag(message, hwnd, *c.machine);
        return Outcome::Changed;
    }
    if (message.type == c.x.ewmh()->_NET_ACTIVE_WINDOW &&
        !c.clients.mayActivate(message, c.input.lastAction()))
        return Outcome::Handled;
    answerClientMessage(c.x, c.frames, message, *c.machine);
    return Outcome::Changed;
}

Outcome mapRequestWhileWaiting(EventContext& c, const xcb_generic_event_t& event)
{
    return c.clients.mapRequestedWhileWaiting(as<xcb_map_request_event_t>(event), c.serial,
                                              *c.waiting);
}

Outcome configureRequestWhileWaiting(EventContext& c, const xcb_generic_event_t& event)
{
    return c.clients.configureRequestedWhileWaiting(as<xcb_configure_request_event_t>(event),
                                                    c.serial);
}

// Taken at once in both columns: where a connection begins follows the server's order.
Outcome createOfClient(EventContext& c, const xcb_generic_event_t& event)
{
    c.clients.created(as<xcb_create_notify_event_t>(event), c.serial);
    return Outcome::Handled;
}

Outcome destroyWhileWaiting(EventContext& c, const xcb_generic_event_t& event)
{
    return c.clients.destroyedWhileWaiting(as<xcb_destroy_notify_event_t>(event), c.serial);
}

Outcome reparentWhileWaiting(EventContext& c, const xcb_generic_event_t& event)
{
    return c.clients.reparentedWhileWaiting(as<xcb_reparent_notify_event_t>(event), c.serial);
}

bool always(const EventContext&, const xcb_generic_event_t&)
{
    return true;
}

// A tool that moves one of the machine's own windows moves what the screen shows of it; a
// client's own sizes are answered at the end of the burst.
bool configuresOwnWindow(const EventContext& c, const xcb_generic_event_t& event)
{
    return c.frames.handleOf(as<xcb_configure_request_event_t>(event).window) != 0;
}

constexpr uint8_t kError = 0;

constexpr std::array<EventRoute, kEventTypes> makeTable()
{
    std::array<EventRoute, kEventTypes> table{};
    table[kError] = {"errorToLog", errorToLog, errorToLog};
    table[XCB_KEY_PRESS] = {"keyPressToInput", keyPressToInput, nullptr, always};
    table[XCB_BUTTON_PRESS] = {"buttonPressToInput", buttonPressToInput, nullptr, always};
    table[XCB_BUTTON_RELEASE] = {"buttonReleaseToInput", buttonReleaseToInput, nullptr, always};
    table[XCB_MOTION_NOTIFY] = {"motionToInput", motionToInput, nullptr, always};
    table[XCB_EXPOSE] = {"exposeToPainter", exposeToPainter, nullptr};
    table[XCB_UNMAP_NOTIFY] = {"unmapOfHostClient", unmapOfHostClient, nullptr};
    table[XCB_CREATE_NOTIFY] = {"createOfClient", createOfClient, createOfClient};
    table[XCB_DESTROY_NOTIFY] = {"destroyOfHostClient", destroyOfHostClient, destroyWhileWaiting};
    table[XCB_REPARENT_NOTIFY] = {"reparentOfHostClient", reparentOfHostClient,
                                  reparentWhileWaiting};
    table[XCB_MAP_REQUEST] = {"mapRequestOfClient", mapRequestOfClient, mapRequestWhileWaiting};
    table[XCB_CONFIGURE_REQUEST] = {"configureRequestOfClient", configureRequestOfClient,
                                    configureRequestWhileWaiting, configuresOwnWindow};
    table[XCB_PROPERTY_NOTIFY] = {"propertyOfHostClient", propertyOfHostClient, nullptr};
    table[XCB_CLIENT_MESSAGE] = {"clientMessageToRequests", clientMessageToRequests, nullptr,
                                 always};
    return table;
}

constexpr std::array<EventRoute, kEventTypes> kTable = makeTable();
constexpr EventRoute kNoRoute{};

} // namespace

uint8_t responseTypeOf(const xcb_generic_event_t& event)
{
    // The top bit says only that the event was sent by a client.
    return event.response_type & ~0x80;
}

const EventRoute& routeOf(uint8_t responseType)
{
    return responseType < kTable.size() ? kTable[responseType] : kNoRoute;
}

bool actsOnTheScreen(const EventContext& context, const xcb_generic_event_t& event)
{
    const EventRoute& route = routeOf(responseTypeOf(event));
    return route.onTheScreen && route.onTheScreen(context, event);
}

Outcome dispatch(EventContext& context, const xcb_generic_event_t& event, Column column)
{
    const uint8_t type = responseTypeOf(event);
    const EventRoute& route = routeOf(type);
    if (column == Column::Waiting)
        return route.waiting ? route.waiting(context, event) : Outcome::Kept;
    // With no machine attached there is nothing to show or answer but the request to end.
    if (!route.live || (!context.machine && type != kError && type != XCB_CLIENT_MESSAGE))
        return Outcome::Handled;
    return route.live(context, event);
}

} // namespace x11
