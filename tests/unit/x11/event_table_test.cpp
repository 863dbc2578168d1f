// The display's event table: an event of each kind fed to routes made of recording handlers
// reaches the handler of its kind, and says whether it acts on what the screen shows.
#include "event_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace x11 {
namespace {

// What the handlers reach: the name of the one that ran.
struct Recorder {
    // The tests need this to be non-null and nothing more; the test without a machine sets it to
    // nullptr.
    const void* machine = this; // a machine is attached
    // Mutable because the screen test receives the recorder as const and still has to leave its
    // name.
    mutable std::string ran;
};

// Lets a string literal be a template argument, so that record<"error"> and record<"expose"> are
// two different functions. The member has to be public for the type to be allowed there, and N
// counts the terminating zero, so text can be read as a C string.
template <std::size_t N> struct Name {
    char text[N];
    constexpr Name(const char (&name)[N]) { std::copy_n(name, N, text); }
};

// Handlers are plain functions with no state of their own, so the name travels in the type.
// Changed is returned so that a test can tell a handler that ran from an event nobody wanted,
// which yields Handled.
template <Name name> Outcome record(Recorder& r, const xcb_generic_event_t&)
{
    r.ran = name.text;
    return Outcome::Changed;
}

// The configure request's own test: it says no, so that only the table's `always` says yes.
bool recordScreenTest(const Recorder& r, const xcb_generic_event_t&)
{
    r.ran = "configuresOwnWindow";
    return false;
}

// Designated initializers must stand in the order in which Handlers declares its members, so a new
// handler goes at its declared place.
constexpr Routes<Recorder> kRecording = makeRoutes(Handlers<Recorder>{
    .error = record<"error">,
    .keyPress = record<"keyPress">,
    .buttonPress = record<"buttonPress">,
    .buttonRelease = record<"buttonRelease">,
    .motion = record<"motion">,
    .expose = record<"expose">,
    .unmap = record<"unmap">,
    .destroy = record<"destroy">,
    .reparent = record<"reparent">,
    .mapRequest = record<"mapRequest">,
    .configureRequest = record<"configureRequest">,
    .property = record<"property">,
    .clientMessage = record<"clientMessage">,
    .create = record<"create">,
    .configuresOwnWindow = recordScreenTest,
});

// AsItsTestSays is for an event whose answer depends on its contents: the route asks its own test
// function instead of giving a fixed answer.
enum class Screen { Waits, Acts, AsItsTestSays };

struct RouteCase {
    const char* event;
    uint8_t type;
    const char* live; // "": the window manager has no use for it
    // Acts: the screen is brought up to date before the event; Waits: it waits for the end of
    // its burst.
    Screen screen = Screen::Waits;
};

std::ostream& operator<<(std::ostream& out, const RouteCase& c)
{
    return out << c.event;
}

// Everything except the type is zero, which is enough because the recording handlers never read
// the event.
xcb_generic_event_t eventOf(uint8_t type)
{
    xcb_generic_event_t event{};
    event.response_type = type;
    return event;
}

// A new recorder for each event means that an empty result can only say that no handler ran.
std::string ranFor(const xcb_generic_event_t& event, Outcome& outcome)
{
    Recorder recorder;
    outcome = dispatchThrough(kRecording, recorder, event);
    return recorder.ran;
}

class EventRoutes : public testing::TestWithParam<RouteCase> {};

TEST_P(EventRoutes, ReachTheHandlerOfTheirKind)
{
    const RouteCase& c = GetParam();
    Outcome outcome{};
    EXPECT_EQ(ranFor(eventOf(c.type), outcome), c.live);
    // The first character of live is the terminating zero when the name is empty, so the row
    // expects Handled just where it names no handler.
    EXPECT_EQ(outcome, *c.live ? Outcome::Changed : Outcome::Handled);
}

// The server sets the top bit of the type on events that a client sent with SendEvent. A key
// press, type 2, then arrives as 0x82 and must find the same handler.
TEST_P(EventRoutes, ComeFromAClientAsFromTheServer)
{
    const RouteCase& c = GetParam();
    Outcome outcome{};
    EXPECT_EQ(ranFor(eventOf(c.type | 0x80), outcome), c.live);
}

TEST_P(EventRoutes, SayWhetherTheyActOnTheScreen)
{
    const RouteCase& c = GetParam();
    Recorder recorder;
    EXPECT_EQ(actsOnTheScreenThrough(kRecording, recorder, eventOf(c.type)),
              c.screen == Screen::Acts);
    // Asking must not handle the event: ran stays empty except where the route's own test was
    // consulted. That test returns false, so the line above expects false for AsItsTestSays as
    // well.
    EXPECT_EQ(recorder.ran, c.screen == Screen::AsItsTestSays ? "configuresOwnWindow" : "");
}

TEST_P(EventRoutes, WithoutAMachineOnlyErrorsAndClientMessagesAreHandled)
{
    const RouteCase& c = GetParam();
    Recorder recorder;
    recorder.machine = nullptr;
    const Outcome outcome = dispatchThrough(kRecording, recorder, eventOf(c.type));
    // These two kinds must get through before a machine is attached. The others have to be dropped
    // with Handled and leave the recorder untouched.
    const bool reachesItsHandler = c.type == kErrorType || c.type == XCB_CLIENT_MESSAGE;
    EXPECT_EQ(recorder.ran, reachesItsHandler ? c.live : "");
    if (!reachesItsHandler) {
        EXPECT_EQ(outcome, Outcome::Handled);
    }
}

// Rows that name no Screen take the default, Waits. Types 90 and 127 stand for numbers without a
// route; 127 is the highest that remains once the top bit is masked off, so it checks the end of
// the table.
INSTANTIATE_TEST_SUITE_P(
    Table, EventRoutes,
    testing::Values(RouteCase{"Error", kErrorType, "error"},
                    RouteCase{"KeyPress", XCB_KEY_PRESS, "keyPress", Screen::Acts},
                    RouteCase{"KeyRelease", XCB_KEY_RELEASE, ""},
                    RouteCase{"ButtonPress", XCB_BUTTON_PRESS, "buttonPress", Screen::Acts},
                    RouteCase{"ButtonRelease", XCB_BUTTON_RELEASE, "buttonRelease", Screen::Acts},
                    RouteCase{"MotionNotify", XCB_MOTION_NOTIFY, "motion", Screen::Acts},
                    RouteCase{"FocusIn", XCB_FOCUS_IN, ""},
                    RouteCase{"Expose", XCB_EXPOSE, "expose"},
                    RouteCase{"UnmapNotify", XCB_UNMAP_NOTIFY, "unmap"},
                    RouteCase{"CreateNotify", XCB_CREATE_NOTIFY, "create"},
                    RouteCase{"DestroyNotify", XCB_DESTROY_NOTIFY, "destroy"},
                    RouteCase{"MapNotify", XCB_MAP_NOTIFY, ""},
                    RouteCase{"MapRequest", XCB_MAP_REQUEST, "mapRequest"},
                    RouteCase{"ReparentNotify", XCB_REPARENT_NOTIFY, "reparent"},
                    RouteCase{"ConfigureNotify", XCB_CONFIGURE_NOTIFY, ""},
                    RouteCase{"ConfigureRequest", XCB_CONFIGURE_REQUEST, "configureRequest",
                              Screen::AsItsTestSays},
                    RouteCase{"PropertyNotify", XCB_PROPERTY_NOTIFY, "property"},
                    RouteCase{"ClientMessage", XCB_CLIENT_MESSAGE, "clientMessage", Screen::Acts},
                    RouteCase{"GenericEvent", XCB_GE_GENERIC, ""},
                    RouteCase{"AnExtensionsEvent", 90, ""}, RouteCase{"PastEveryType", 127, ""}),
    [](const testing::TestParamInfo<RouteCase>& info) { return std::string(info.param.event); });

} // namespace
} // namespace x11
