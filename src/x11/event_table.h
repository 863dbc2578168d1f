// The display's one table of X event handlers, indexed by response type. Each entry is a short
// function named for its event and for the room it goes to: the person's mouse and keys to the
// input, Expose to what paints, the host clients' own windows to the host clients, the requests
// of other clients (tools) to the client requests, X errors to the error log.
//
// The table is made of its handlers by makeRoutes, for a context of any kind, so that a test can
// route to handlers of its own. The display takes it on the main thread, one event at a time in
// the server's order.
#pragma once

#include "connection.h"

#include "machine.h"

#include <xcb/xcb.h>

#include <array>
#include <cstddef>
#include <cstdint>

namespace x11 {

class ErrorLog;
class FrameSet;
class HostClients;
class Input;
class MenuPopup;

enum class Outcome {
    Handled, // done, or nobody's business
    Changed, // the machine changed: the screen follows before the next event is taken
};

// What a handler may reach.
struct EventContext {
    Connection& x;
    FrameSet& frames;
    MenuPopup& menu;
    Input& input;
    HostClients& clients;
    ErrorLog& errors;
    bool& endRequested;               // `dorvalet x11 end` asked for the end of the session
    plat::Machine* machine = nullptr; // nullptr while no machine is attached
    // The event's place in the order the server sent the events, counted as they are read, so
    // that it tells which of two windows of one id it is about.
    uint64_t serial = 0;
};

template <class Context> struct Route {
    using Handler = Outcome (*)(Context&, const xcb_generic_event_t&);
    // Whether the event acts on what the screen shows.
    using ScreenTest = bool (*)(const Context&, const xcb_generic_event_t&);

    Handler live = nullptr; // nullptr: an event the window manager has no use for
    // The handler acts on what the screen shows (the person's input, a tool's request): the
    // screen is brought up to date before it and after it. Other events (nullptr) change the
    // machine in bursts, and the screen follows once a burst has been taken.
    ScreenTest onTheScreen = nullptr;
};

// The core protocol's events, their errors (0) and the generic event: X11's LASTEvent.
constexpr std::size_t kEventTypes = XCB_GE_GENERIC + 1;
constexpr uint8_t kErrorType = 0;

template <class Context> using Routes = std::array<Route<Context>, kEventTypes>;

// The handlers the table routes to, one an event it has a use for.
template <class Context> struct Handlers {
    using Handler = typename Route<Context>::Handler;
    Handler error, keyPress, buttonPress, buttonRelease, motion, expose, unmap, destroy, reparent,
        mapRequest, configureRequest, property, clientMessage;
    Handler create; // a window made on the root
    // Whether a configure request acts on what the screen shows.
    typename Route<Context>::ScreenTest configuresOwnWindow;
};

template <class Context> bool always(const Context&, const xcb_generic_event_t&)
{
    return true;
}

template <class Context> constexpr Routes<Context> makeRoutes(const Handlers<Context>& h)
{
    Routes<Context> table{};
    table[kErrorType] = {h.error};
    table[XCB_KEY_PRESS] = {h.keyPress, always<Context>};
    table[XCB_BUTTON_PRESS] = {h.buttonPress, always<Context>};
    table[XCB_BUTTON_RELEASE] = {h.buttonRelease, always<Context>};
    table[XCB_MOTION_NOTIFY] = {h.motion, always<Context>};
    table[XCB_EXPOSE] = {h.expose};
    table[XCB_UNMAP_NOTIFY] = {h.unmap};
    table[XCB_CREATE_NOTIFY] = {h.create};
    table[XCB_DESTROY_NOTIFY] = {h.destroy};
    table[XCB_REPARENT_NOTIFY] = {h.reparent};
    table[XCB_MAP_REQUEST] = {h.mapRequest};
    table[XCB_CONFIGURE_REQUEST] = {h.configureRequest, h.configuresOwnWindow};
    table[XCB_PROPERTY_NOTIFY] = {h.property};
    table[XCB_CLIENT_MESSAGE] = {h.clientMessage, always<Context>};
    return table;
}

inline uint8_t responseTypeOf(const xcb_generic_event_t& event)
{
    // The top bit says only that the event was sent by a client.
    return event.response_type & ~0x80;
}

// Hands the event to its handler. A context's `machine` is null while no machine
// is attached: then there is nothing to show or answer but the request to end, and errors.
template <class Context>
Outcome dispatchThrough(const Routes<Context>& routes, Context& context,
                        const xcb_generic_event_t& event)
{
    const uint8_t type = responseTypeOf(event);
    if (type >= routes.size()) return Outcome::Handled;
    const Route<Context>& route = routes[type];
    if (!route.live || (!context.machine && type != kErrorType && type != XCB_CLIENT_MESSAGE))
        return Outcome::Handled;
    return route.live(context, event);
}

// True when the live handler acts on what the screen shows.
template <class Context>
bool actsOnTheScreenThrough(const Routes<Context>& routes, const Context& context,
                            const xcb_generic_event_t& event)
{
    const uint8_t type = responseTypeOf(event);
    if (type >= routes.size()) return false;
    const Route<Context>& route = routes[type];
    return route.onTheScreen && route.onTheScreen(context, event);
}

// The display's own table.
Outcome dispatch(EventContext& context, const xcb_generic_event_t& event);
bool actsOnTheScreen(const EventContext& context, const xcb_generic_event_t& event);

} // namespace x11
