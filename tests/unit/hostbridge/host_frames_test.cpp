// The frames the machine gives host windows for what their programs ask (a main window, a
// dialog, a program that draws its own title bar), and a program's own wish for the whole
// screen, judged as the person's maximize is: its own title bar offers its own buttons, and its
// system menu what the window offers.
#include "core/machine_fixture.h"

namespace plat::test {
namespace {

struct HostFrameCase {
    const char* name;
    bool dialog, undecorated;
    Rect framed;      // where the window stands when it is taken in
    bool fullscreens; // whether its wish for the whole screen is granted
    const char* menu; // its system menu's items, "-" a separator, "~" before a grayed one
};

std::ostream& operator<<(std::ostream& out, const HostFrameCase& c)
{
    return out << c.name;
}

constexpr const char* kWindowMenu = "~&Restore &Move &Size Mi&nimize Ma&ximize - &Close\tAlt+F4 - "
                                    "S&witch To...\tCtrl+Esc";

class HostFrames : public MachineTest, public testing::WithParamInterface<HostFrameCase> {};

TEST_P(HostFrames, FitTheirKindAndAskForTheWholeScreenAsThePersonWould)
{
    const HostFrameCase& c = GetParam();
    Machine& m = boot();
    HostWindowInfo info;
    info.client = 7;
    info.title = "asked";
    info.clientPosition = ScreenPoint{100, 100};
    info.clientWidth = 200;
    info.clientHeight = 100;
    info.dialog = c.dialog;
    info.undecorated = c.undecorated;
    const uint16_t hwnd = m.adoptHostWindow(info);
    ASSERT_NE(hwnd, 0);
    const auto viewOf = [&]() -> WindowView {
        for (const WindowView& window : m.desktop().windows)
            if (window.handle == hwnd) return window;
        return {};
    };
    EXPECT_EQ(viewOf().rect, c.framed);
    HostWindowChange change;
    change.fullscreen = true;
    m.changeHostWindow(7, change);
    const WindowView asked = viewOf();
    EXPECT_EQ(asked.fullscreen, c.fullscreens);
    EXPECT_EQ(asked.state, c.fullscreens ? ShowState::Maximized : ShowState::Normal);
    if (c.fullscreens) {
        EXPECT_EQ(asked.rect, (Rect{0, 0, 640, 480}));
    }
    change.fullscreen = false;
    m.changeHostWindow(7, change);
    EXPECT_EQ(viewOf().state, ShowState::Normal);
    EXPECT_EQ(viewOf().rect, c.framed);
    ASSERT_TRUE(m.openMenu(hwnd, std::nullopt));
    std::string items;
    for (const MenuItemView& item : m.lastShownMenu(hwnd).value_or(std::vector<MenuItemView>{}))
        items += std::string(items.empty() ? "" : " ") +
                 (item.separator ? "-" : (item.grayed ? "~" : "") + item.text);
    EXPECT_EQ(items, c.menu);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, HostFrames,
    testing::Values(
        // A sizing frame and the caption around the client, the frame where its program put it.
        HostFrameCase{"AMainWindow", false, false, {100, 100, 308, 227}, true, kWindowMenu},
        // A thin border only, and it still maximizes through its own buttons; its system menu
        // offers what its own title bar does.
        HostFrameCase{"OwnTitleBar", false, true, {100, 100, 302, 202}, true, kWindowMenu},
        // Centred on the screen, with no owner; no maximize for a dialog, nor the whole screen.
        HostFrameCase{
            "ADialog", true, false, {216, 176, 424, 303}, false, "&Move - &Close\tAlt+F4"}),
    [](const testing::TestParamInfo<HostFrameCase>& info) { return info.param.name; });

// A program that grows by steps (a terminal's character cell, an editor's line) is sized to a
// whole number of them, rounded down, so that the size it is recorded with is the size it keeps
// when it is given that size again the next day.
TEST_F(MachineTest, AHostWindowTakesWholeStepsOfItsResizeIncrements)
{
    Machine& m = boot();
    HostWindowInfo info;
    info.client = 7;
    info.title = "stepped";
    info.clientPosition = ScreenPoint{0, 0};
    info.clientWidth = 4 + 80 * 6; // 80 columns of 6 and 24 lines of 13 over a base of 4 x 4
    info.clientHeight = 4 + 24 * 13;
    info.sizeHints.step = ClientSize{6, 13};
    info.sizeHints.base = ClientSize{4, 4};
    info.sizeHints.min = ClientSize{11, 20}; // between two steps
    const uint16_t hwnd = m.adoptHostWindow(info);
    ASSERT_NE(hwnd, 0);
    const auto rect = [&] {
        for (const WindowView& window : m.desktop().windows)
            if (window.handle == hwnd) return window.rect;
        return Rect{};
    };
    // The frame of 4 round the client, 23 above it.
    EXPECT_EQ(rect(), (Rect{0, 0, 492, 343}));
    struct Asked {
        Rect asked, given;
    };
    for (const Asked& c : {Asked{{10, 20, 510, 320}, {10, 20, 508, 311}},
                           Asked{{10, 20, 508, 311}, {10, 20, 508, 311}},
                           // Below the least size: the step just above it.
                           Asked{{10, 20, 11, 21}, {10, 20, 34, 77}}}) {
        ASSERT_TRUE(m.move(hwnd, c.asked)) << c.asked.right;
        EXPECT_EQ(rect(), c.given) << c.asked.right;
    }
}

} // namespace
} // namespace plat::test
