// The display's event table: which handler each X event goes to, and what a WinExec that waits
// for its program's first window takes itself instead of keeping it for later.
#include "event_table.h"

#include <gtest/gtest.h>

#include <string>

namespace x11 {
namespace {

struct RouteCase {
    const char* event;
    uint8_t type;
    const char* handler; // nullptr: the window manager has no use for it
    bool takenWhileWaiting;
    // The screen is brought up to date before the event (for some of its kind at least): it acts
    // on what the screen shows. Every other event waits for the end of its burst.
    bool onTheScreen = false;
};

std::ostream& operator<<(std::ostream& out, const RouteCase& c)
{
    return out << c.event;
}

class EventRoutes : public testing::TestWithParam<RouteCase> {};

TEST_P(EventRoutes, GoToTheirOwner)
{
    const RouteCase& c = GetParam();
    const EventRoute& route = routeOf(c.type);
    if (c.handler) {
        ASSERT_NE(route.live, nullptr);
        EXPECT_EQ(std::string(route.name), c.handler);
    } else {
        EXPECT_EQ(route.live, nullptr);
    }
    EXPECT_EQ(route.waiting != nullptr, c.takenWhileWaiting);
    EXPECT_EQ(route.onTheScreen != nullptr, c.onTheScreen);
}

INSTANTIATE_TEST_SUITE_P(
    Table, EventRoutes,
    testing::Values(
        RouteCase{"Error", 0, "errorToLog", true},
        RouteCase{"KeyPress", XCB_KEY_PRESS, "keyPressToInput", false, true},
        RouteCase{"KeyRelease", XCB_KEY_RELEASE, nullptr, false},
        RouteCase{"ButtonPress", XCB_BUTTON_PRESS, "buttonPressToInput", false, true},
        RouteCase{"ButtonRelease", XCB_BUTTON_RELEASE, "buttonReleaseToInput", false, true},
        RouteCase{"MotionNotify", XCB_MOTION_NOTIFY, "motionToInput", false, true},
        RouteCase{"FocusIn", XCB_FOCUS_IN, nullptr, false},
        RouteCase{"Expose", XCB_EXPOSE, "exposeToPainter", false},
        RouteCase{"UnmapNotify", XCB_UNMAP_NOTIFY, "unmapOfHostClient", false},
        RouteCase{"DestroyNotify", XCB_DESTROY_NOTIFY, "destroyOfHostClient", true},
        RouteCase{"MapNotify", XCB_MAP_NOTIFY, nullptr, false},
        RouteCase{"MapRequest", XCB_MAP_REQUEST, "mapRequestOfClient", true},
        RouteCase{"ReparentNotify", XCB_REPARENT_NOTIFY, "reparentOfHostClient", true},
        RouteCase{"ConfigureNotify", XCB_CONFIGURE_NOTIFY, nullptr, false},
        RouteCase{"ConfigureRequest", XCB_CONFIGURE_REQUEST, "configureRequestOfClient", true,
                  true},
        RouteCase{"PropertyNotify", XCB_PROPERTY_NOTIFY, "propertyOfHostClient", false},
        RouteCase{"ClientMessage", XCB_CLIENT_MESSAGE, "clientMessageToRequests", false, true},
        RouteCase{"GenericEvent", XCB_GE_GENERIC, nullptr, false},
        RouteCase{"AnExtensionsEvent", 90, nullptr, false},
        RouteCase{"PastEveryType", 127, nullptr, false}),
    [](const testing::TestParamInfo<RouteCase>& info) { return std::string(info.param.event); });

TEST(EventTypes, AnEventSentByAClientGoesWhereTheServersOwnGoes)
{
    xcb_generic_event_t sent{};
    sent.response_type = XCB_CLIENT_MESSAGE | 0x80;
    EXPECT_EQ(responseTypeOf(sent), XCB_CLIENT_MESSAGE);
    xcb_generic_event_t error{};
    EXPECT_EQ(responseTypeOf(error), 0);
}

} // namespace
} // namespace x11
