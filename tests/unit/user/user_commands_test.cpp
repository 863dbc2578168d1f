// Minimize, maximize and restore, whoever asks for them, do only what the window's caption and
// system menu offer the person, and an icon opens only when its window agrees (WM_QUERYOPEN).
#include "core/machine_fixture.h"

#include <windows.h>

#include <cstring>

namespace plat::test {
namespace {

// JUDGED's command line says what its window is: "plain" (a caption and a system menu, no
// minimize or maximize box) or "full" (WS_OVERLAPPEDWINDOW); "strip" takes Restore, Minimize
// and Maximize out of its system menu, "icon" shows it minimized, and "shut" refuses to open
// the icon.
thread_local bool refusesToOpen = false;

LRESULT CALLBACK JudgedProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_QUERYOPEN) return refusesToOpen ? 0 : 1;
    return DefWindowProc(hwnd, message, wParam, lParam);
}

int PASCAL JudgedMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int)
{
    const auto says = [&](const char* word) { return std::strstr(commandLine, word) != nullptr; };
    refusesToOpen = says("shut");
    WNDCLASS wc{};
    wc.lpfnWndProc = JudgedProc;
    wc.hInstance = instance;
    wc.lpszClassName = "Judged";
    RegisterClass(&wc);
    const DWORD style =
        says("plain") ? WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU : WS_OVERLAPPEDWINDOW;
    HWND hwnd = CreateWindow("Judged", "Judged", style, 10, 10, 200, 100, 0, 0, instance, 0);
    if (says("strip")) {
        HMENU menu = GetSystemMenu(hwnd, FALSE);
        for (UINT command : {SC_RESTORE, SC_MINIMIZE, SC_MAXIMIZE})
            RemoveMenu(menu, command, MF_BYCOMMAND);
    }
    ShowWindow(hwnd, says("icon") ? SW_SHOWMINNOACTIVE : SW_SHOWNORMAL);
    MSG msg;
    while (GetMessage(&msg, 0, 0, 0)) DispatchMessage(&msg);
    return int(msg.wParam);
}

int PASCAL AskerMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    MessageBox(0, "Save this session?", "Asker", MB_YESNO);
    return 0;
}

enum class Command { Minimize, Maximize, Restore, OpenIcon };

struct JudgedCase {
    const char* name;
    const char* window; // JUDGED's command line
    Command command;
    bool refused;
    ShowState after;
};

std::ostream& operator<<(std::ostream& out, const JudgedCase& c)
{
    return out << c.name;
}

class UserCommands : public MachineTest, public testing::WithParamInterface<JudgedCase> {};

TEST_P(UserCommands, DoOnlyWhatTheWindowOffers)
{
    const JudgedCase& c = GetParam();
    Machine& m = boot({{"JUDGED", JudgedMain, nullptr}});
    program("C:\\APPS\\JUDGED.EXE", {"builtin=JUDGED"});
    ASSERT_GE(m.start(std::string("C:\\APPS\\JUDGED.EXE ") + c.window), 32u);
    std::vector<WindowView> windows = windowsOf("C:\\APPS\\JUDGED.EXE");
    ASSERT_EQ(windows.size(), 1u);
    const uint16_t hwnd = windows.front().handle;
    if (std::strstr(c.window, "max")) {
        ASSERT_TRUE(m.maximize(hwnd));
    }

    Outcome done;
    switch (c.command) {
    case Command::Minimize: done = m.minimize(hwnd); break;
    case Command::Maximize: done = m.maximize(hwnd); break;
    case Command::Restore: done = m.restore(hwnd); break;
    case Command::OpenIcon: done = m.openIcon(hwnd); break;
    }
    EXPECT_EQ(!done, c.refused) << done.error;
    if (c.refused) {
        EXPECT_NE(done.error.find("offers no"), std::string::npos) << done.error;
    }
    EXPECT_EQ(windowsOf("C:\\APPS\\JUDGED.EXE").front().state, c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Judged, UserCommands,
    testing::Values(
        JudgedCase{"FullWindowMinimizes", "full", Command::Minimize, false, ShowState::Minimized},
        JudgedCase{"FullWindowMaximizes", "full", Command::Maximize, false, ShowState::Maximized},
        JudgedCase{"MaximizedWindowRestores", "full max", Command::Restore, false,
                   ShowState::Normal},
        JudgedCase{"NoMinimizeBox", "plain", Command::Minimize, true, ShowState::Normal},
        JudgedCase{"NoMaximizeBox", "plain", Command::Maximize, true, ShowState::Normal},
        // Its caption's buttons still offer what its menu has lost.
        JudgedCase{"ButtonsWithoutMenuItems", "full strip", Command::Minimize, false,
                   ShowState::Minimized},
        // An icon has no caption: only its system menu offers Maximize.
        JudgedCase{"IconWithoutMaximizeItem", "full strip icon", Command::Maximize, true,
                   ShowState::Minimized},
        JudgedCase{"IconMaximizes", "full icon", Command::Maximize, false, ShowState::Maximized},
        JudgedCase{"IconThatRefusesToOpenStaysOnMaximize", "full icon shut", Command::Maximize,
                   false, ShowState::Minimized},
        JudgedCase{"IconThatRefusesToOpenStaysOnRestore", "full strip icon shut", Command::Restore,
                   false, ShowState::Minimized},
        JudgedCase{"IconThatRefusesToOpenStaysOnOpen", "full strip icon shut", Command::OpenIcon,
                   false, ShowState::Minimized},
        JudgedCase{"IconOpens", "full strip icon", Command::OpenIcon, false, ShowState::Normal},
        JudgedCase{"MinimizingAnIconChangesNothing", "full strip icon", Command::Minimize, false,
                   ShowState::Minimized}),
    [](const testing::TestParamInfo<JudgedCase>& info) { return info.param.name; });

TEST_F(MachineTest, ABoxThatWaitsForTheUserIsNeitherMinimizedNorMaximized)
{
    Machine& m = boot({{"ASKER", AskerMain, nullptr}});
    program("C:\\APPS\\ASKER.EXE", {"builtin=ASKER"});
    ASSERT_GE(m.start("C:\\APPS\\ASKER.EXE"), 32u);
    std::optional<WindowView> box = m.topBox();
    ASSERT_TRUE(box);
    EXPECT_FALSE(m.minimize(box->handle));
    EXPECT_FALSE(m.maximize(box->handle));
    box = m.topBox();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->state, ShowState::Normal);
    EXPECT_TRUE(box->visible);
    EXPECT_TRUE(m.answer("No"));
}

} // namespace
} // namespace plat::test
