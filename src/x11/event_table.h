// The display's one table of X event handlers, indexed by response type. Each entry is a short
// function named for its event and for the room it goes to: the person's mouse and keys to the
// input, Expose to what paints, the host clients' own windows to the host clients, the requests
// of other clients (tools) to the client requests, X errors to the error log.
//
// The table has two columns. The live one is the main thread's. The waiting one is taken while
// a WinExec waits, with the machine held, for its program's first window: only what that wait
// needs is handled then, and every other event is kept, in order, for the live column.
#pragma once

#include "connection.h"

#include "machine.h"

#include <xcb/xcb.h>

#include <cstddef>
#include <cstdint>

namespace x11 {

class ErrorLog;
class FrameSet;
class HostClients;
class Input;
class MenuPopup;
struct FirstWindowWait;

enum class Outcome {
    Handled, // done, or nobody's business
    Changed, // the machine changed: the screen follows before the next event is taken
    Kept,    // no business of the waiting WinExec: kept for the main thread, in order
};

// What a handler may reach.
struct EventContext {
    Connection& x;
    FrameSet& frames;
    MenuPopup& menu;
    Input& input;
    HostClients& clients;
    ErrorLog& errors;
    bool& endRequested;                 // `dorvalet x11 end` asked for the end of the session
    plat::Machine* machine = nullptr;   // nullptr while no machine is attached
    FirstWindowWait* waiting = nullptr; // the WinExec that waits, in the waiting column
    // The event's place in the order the server sent the events, counted as they are read: a
    // kept event keeps its place, so that it tells which of two windows of one id it is about.
    uint64_t serial = 0;
};

using EventHandler = Outcome (*)(EventContext&, const xcb_generic_event_t&);
// Whether the event acts on what the screen shows.
using ScreenTest = bool (*)(const EventContext&, const xcb_generic_event_t&);

struct EventRoute {
    const char* name = nullptr;     // the live handler's name, for a reader and the tests
    EventHandler live = nullptr;    // nullptr: an event the window manager has no use for
    EventHandler waiting = nullptr; // nullptr: kept while a WinExec waits
    // The handler acts on what the screen shows (the person's input, a tool's request): the
    // screen is brought up to date before it and after it. Other events (nullptr) change the
    // machine in bursts, and the screen follows once a burst has been taken.
    ScreenTest onTheScreen = nullptr;
};

enum class Column { Live, Waiting };

// The core protocol's events, their errors (0) and the generic event: X11's LASTEvent.
constexpr std::size_t kEventTypes = XCB_GE_GENERIC + 1;

uint8_t responseTypeOf(const xcb_generic_event_t& event);
// The route of a response type; an empty route past the table.
const EventRoute& routeOf(uint8_t responseType);
// Hands the event to its handler in that column.
Outcome dispatch(EventContext& context, const xcb_generic_event_t& event, Column column);
// True when the live handler acts on what the screen shows.
bool actsOnTheScreen(const EventContext& context, const xcb_generic_event_t& event);

} // namespace x11
