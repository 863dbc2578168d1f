// The frames the machine gives host windows for what their programs ask (a main window, a
// dialog, a program that draws its own title bar), and a program's own wish for the whole
// screen, judged as the person's maximize is: its own title bar offers its own buttons.
#include "core/machine_fixture.h"

namespace plat::test {
namespace {

struct HostFrameCase {
    const char* name;
    bool dialog, undecorated;
    Rect framed;      // where the window stands when it is taken in
    bool fullscreens; // whether its wish for the whole screen is granted
};

std::ostream& operator<<(std::ostream& out, const HostFrameCase& c)
{
    return out << c.name;
}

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
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, HostFrames,
    testing::Values(
        // A sizing frame and the caption around the client where its program put it.
        HostFrameCase{"AMainWindow", false, false, {96, 77, 304, 204}, true},
        // A thin border only, and it still maximizes through its own buttons.
        HostFrameCase{"OwnTitleBar", false, true, {99, 99, 301, 201}, true},
        // Centred on the screen, with no owner; no maximize for a dialog, nor the whole screen.
        HostFrameCase{"ADialog", true, false, {216, 176, 424, 303}, false}),
    [](const testing::TestParamInfo<HostFrameCase>& info) { return info.param.name; });

} // namespace
} // namespace plat::test
