// The desktop: new windows open on top and activation raises a window, GetWindowRect follows
// the show state, icons fill the bottom row first, and a window is listed under its class's module.
#include "core/machine_fixture.h"
#include "icon_title.h"

#include <algorithm>

namespace plat::test {
namespace {

using Desktop = MachineTest;

// Drives the machine from outside as a user would, by starting programs and then activating,
// moving, minimizing or restoring their windows, and compares the views it reports after each
// step. Views are copies, so they are fetched again after a change, while the handles in them stay
// good for further calls. The desktop lists its windows from the top down, which is what the first
// test's order of captions rests on.
TEST_F(Desktop, NewWindowsOpenOnTopAndActivationBringsAWindowUp)
{
    Machine& m = boot();
    program("C:\\APPS\\A.EXE", {"title=A"});
    program("C:\\APPS\\B.EXE", {"title=B"});
    m.start("C:\\APPS\\A.EXE");
    m.start("C:\\APPS\\B.EXE");
    auto order = [&] {
        std::vector<std::string> captions;
        for (const WindowView& window : m.desktop().windows) captions.push_back(window.caption);
        return captions;
    };
    EXPECT_EQ(order(), (std::vector<std::string>{"B", "A", "Program Manager"}));
    m.activate(windowsOf("C:\\APPS\\A.EXE")[0].handle);
    EXPECT_EQ(order(), (std::vector<std::string>{"A", "B", "Program Manager"}));
    EXPECT_TRUE(windowsOf("C:\\APPS\\A.EXE")[0].active);
}

TEST_F(Desktop, GetWindowRectFollowsTheShowState)
{
    Machine& m = boot();
    program("C:\\APPS\\A.EXE", {"title=A"});
    m.start("C:\\APPS\\A.EXE");
    HWND a = windowsOf("C:\\APPS\\A.EXE")[0].handle;
    // This rectangle is the normal one that the last restore must bring back, after the window has
    // been maximized and minimized.
    ASSERT_TRUE(m.move(a, {10, 20, 410, 320}));
    EXPECT_EQ(windowsOf("C:\\APPS\\A.EXE")[0].rect, (Rect{10, 20, 410, 320}));

    m.maximize(a);
    EXPECT_EQ(windowsOf("C:\\APPS\\A.EXE")[0].state, ShowState::Maximized);
    // A maximized window hangs its 4-pixel frame outside the 640 by 480 screen on every side.
    EXPECT_EQ(windowsOf("C:\\APPS\\A.EXE")[0].rect, (Rect{-4, -4, 644, 484}));

    m.minimize(a);
    WindowView icon = windowsOf("C:\\APPS\\A.EXE")[0];
    EXPECT_EQ(icon.state, ShowState::Minimized);
    EXPECT_EQ(icon.rect.right - icon.rect.left, 32);
    EXPECT_GT(icon.rect.top, 400) << "icons stand along the bottom of the screen";
    // Minimizing the window also takes the activation from it.
    EXPECT_FALSE(icon.active);

    ASSERT_TRUE(m.openIcon(a)); // the stand-in lets its icon be opened
    EXPECT_EQ(windowsOf("C:\\APPS\\A.EXE")[0].state, ShowState::Maximized)
        << "an icon that was maximized opens maximized";
    ASSERT_TRUE(m.restore(a));
    EXPECT_EQ(windowsOf("C:\\APPS\\A.EXE")[0].state, ShowState::Normal);
    EXPECT_EQ(windowsOf("C:\\APPS\\A.EXE")[0].rect, (Rect{10, 20, 410, 320}));
}

TEST_F(Desktop, IconsFillTheBottomRowThenTheRowAboveLeavingRoomForTheirTitles)
{
    Machine& m = boot();
    program("C:\\APPS\\A.EXE", {"windows=9", "title=Notepad - a rather long caption"});
    m.start("C:\\APPS\\A.EXE");
    std::vector<WindowView> windows = windowsOf("C:\\APPS\\A.EXE");
    ASSERT_EQ(windows.size(), 9u);
    // The loop walks a list taken beforehand, so a change of order on the desktop while windows
    // are minimized cannot skip or repeat one.
    for (auto window = windows.rbegin(); window != windows.rend(); ++window)
        m.minimize(window->handle);
    std::vector<Rect> icons;
    for (const WindowView& window : windowsOf("C:\\APPS\\A.EXE")) icons.push_back(window.rect);
    // Sorted by place, the lower row first and each row from left to right, since the desktop's
    // list follows the stacking and not the position.
    std::sort(icons.begin(), icons.end(), [](const Rect& a, const Rect& b) {
        return a.top != b.top ? a.top > b.top : a.left < b.left;
    });
    // Eight 75-pixel cells make the bottom row of 640 pixels; the ninth icon starts the next.
    for (int column = 0; column < 8; ++column)
        EXPECT_EQ(icons[column], (Rect{21 + 75 * column, 405, 53 + 75 * column, 437}));
    EXPECT_EQ(icons[8], (Rect{21, 330, 53, 362}));
    for (const Rect& icon : icons) {
        const IconTitle title = layoutIconTitle(icon, windows[0].caption);
        EXPECT_EQ(title.lines.size(), 3u);
        // A title in the bottom row may reach the screen's edge at 480; one in the row above must
        // end by 405, where the icons below it begin.
        EXPECT_LE(title.rect.bottom, icon.top == 405 ? 480 : 405) << "the title is whole";
    }
}

TEST_F(Desktop, AStandInOfAnotherClassModuleIsListedUnderThatModule)
{
    Machine& m = boot();
    program("C:\\WINDOWS\\SYSTEM\\WINOLDAP.MOD", {"library=yes"});
    program("C:\\APPS\\DOSAPP.EXE", {"dos=yes", "title=DOS"});
    m.start("C:\\APPS\\DOSAPP.EXE");
    // The window belongs to the DOS program's start but its class to the library, and the lookup
    // by path goes by the class.
    EXPECT_EQ(windowsOf("C:\\WINDOWS\\SYSTEM\\WINOLDAP.MOD").size(), 1u);
    EXPECT_TRUE(windowsOf("C:\\APPS\\DOSAPP.EXE").empty());
}

} // namespace
} // namespace plat::test
