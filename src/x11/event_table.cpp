#include "event_table.h"

#include "client_requests.h"
#include "frame_set.h"
#include "host_clients.h"
#include "input.h"
#include "menu_popup.h"
#include "x_errors.h"

namespace x11 {
namespace {

// The cast checks nothing, so a handler may name only the event type of the row it stands in.
template <class Specific> const Specific& as(const xcb_generic_event_t& event)
{
    return reinterpret_cast<const Specific&>(event);
}

Outcome errorToLog(EventContext& c, const xcb_generic_event_t& event)
{
    c.errors.take(as<xcb_generic_error_t>(event));
    return Outcome::Handled;
}

// The live handlers may dereference c.machine because dispatch() turns events away while none is
// attached, apart from errors and client messages.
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
    c.input.moved(as<xcb_motion_notify_event_t>(event), *c.machine);
    return Outcome::Changed;
}

// The server lost part of a window: a frame gets that part back from what the display keeps of
// it; a menu is painted again once the last exposure of a series has come.
Outcome exposeToPainter(EventContext& c, const xcb_generic_event_t& event)
{
    const auto& expose = as<xcb_expose_event_t>(event);
    if (expose.window == c.menu.window()) {
        if (expose.count == 0) c.menu.paint();
    } else {
        c.frames.repaint(expose.window, expose.x, expose.y, expose.width, expose.height);
    }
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
        // Changed brings on a sync(), where repairDue() lets the frame be made again although the
        // machine reported no change.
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
        // configuresOwnWindow() has already had any pending sync done. Handled asks for none
        // afterwards, so what the machine reports of the move is drawn by the next one due.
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
        !c.clients.mayActivate(message, c.input.lastAction(), c.machine->now()))
        return Outcome::Handled;
    answerClientMessage(c.x, c.frames, message, *c.machine);
    return Outcome::Changed;
}

// Where a connection begins follows the server's order.
Outcome createOfClient(EventContext& c, const xcb_generic_event_t& event)
{
    c.clients.created(as<xcb_create_notify_event_t>(event));
    return Outcome::Handled;
}

// A tool that moves one of the machine's own windows moves what the screen shows of it; a
// client's own sizes are answered at the end of the burst.
bool configuresOwnWindow(const EventContext& c, const xcb_generic_event_t& event)
{
    return c.frames.handleOf(as<xcb_configure_request_event_t>(event).window) != 0;
}

constexpr Routes<EventContext> kRoutes = makeRoutes(Handlers<EventContext>{
    .error = errorToLog,
    .keyPress = keyPressToInput,
    .buttonPress = buttonPressToInput,
    .buttonRelease = buttonReleaseToInput,
    .motion = motionToInput,
    .expose = exposeToPainter,
    .unmap = unmapOfHostClient,
    .destroy = destroyOfHostClient,
    .reparent = reparentOfHostClient,
    .mapRequest = mapRequestOfClient,
    .configureRequest = configureRequestOfClient,
    .property = propertyOfHostClient,
    .clientMessage = clientMessageToRequests,
    .create = createOfClient,
    .configuresOwnWindow = configuresOwnWindow,
});

} // namespace

Outcome dispatch(EventContext& context, const xcb_generic_event_t& event)
{
    return dispatchThrough(kRoutes, context, event);
}

bool actsOnTheScreen(const EventContext& context, const xcb_generic_event_t& event)
{
    return actsOnTheScreenThrough(kRoutes, context, event);
}

} // namespace x11
