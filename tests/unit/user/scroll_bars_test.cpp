// A window's own scroll bars as a program and a person meet them: a range that is not empty
// shows the bar and narrows the client area, an empty one takes it away; the person's clicks on
// the arrows and the shaft, and a drag of the thumb, reach the program as WM_VSCROLL; and
// ScrollWindow moves the window's children.
#include "core/machine_fixture.h"
#include "core/recorder_program.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace plat::test {
namespace {

thread_local HWND scrolledChild;

void Record(const char* key, int value)
{
    char text[16];
    snprintf(text, sizeof text, "%d", value);
    WriteProfileString("scroll", key, text);
}

int ClientWidth(HWND hwnd)
{
    RECT client;
    GetClientRect(hwnd, &client);
    return client.right;
}

// Each message of the bar is written down after those before it; a line down scrolls by 10.
LRESULT CALLBACK ScrollerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_VSCROLL) {
        char codes[128];
        GetProfileString("scroll", "codes", "", codes, sizeof codes);
        std::string seen = codes;
        seen += (seen.empty() ? "" : " ") + std::to_string(wParam);
        WriteProfileString("scroll", "codes", seen.c_str());
        if (wParam == SB_THUMBPOSITION) Record("thumb", int16_t(LOWORD(lParam)));
        if (wParam == SB_LINEDOWN) {
            int previous = GetScrollPos(hwnd, SB_VERT);
            SetScrollPos(hwnd, SB_VERT, previous + 10, TRUE);
            ScrollWindow(hwnd, 0, previous - GetScrollPos(hwnd, SB_VERT), NULL, NULL);
        }
        return 0;
    }
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

int PASCAL ScrollerMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    HWND hwnd = MakeTestWindow(instance, "Scroller", ScrollerProc, 200, 200);
    scrolledChild = CreateWindow("Scroller", "Child", WS_CHILD, 0, 0, 50, 50, hwnd, 0, instance, 0);
    ShowWindow(scrolledChild, SW_SHOWNORMAL);
    Record("without", ClientWidth(hwnd));
    SetScrollRange(hwnd, SB_VERT, 0, 100, TRUE);
    Record("with", ClientWidth(hwnd));
    SetScrollRange(hwnd, SB_VERT, 5, 5, TRUE);
    Record("empty", ClientWidth(hwnd));
    int minimum = -1, maximum = -1;
    GetScrollRange(hwnd, SB_VERT, &minimum, &maximum);
    Record("emptyMinimum", minimum);
    SetScrollRange(hwnd, SB_VERT, 0, 100, TRUE);
    SetScrollPos(hwnd, SB_VERT, 500, TRUE);
    Record("clamped", GetScrollPos(hwnd, SB_VERT));
    SetScrollPos(hwnd, SB_VERT, 0, TRUE);
    return RunLoop();
}

// A child window of ten items, 60 pixels apart, each an icon with its title below it, of which its
// client area shows what it is scrolled to; a double click writes down the item under it. Its
// height is the command line's number.
constexpr int kItemStep = 60;
constexpr int kItems = 10;

LRESULT CALLBACK ItemsProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    RECT client;
    GetClientRect(hwnd, &client);
    const int position = GetScrollPos(hwnd, SB_VERT);
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(hwnd, &paint);
        SetScrollRange(hwnd, SB_VERT, 0, kItems * kItemStep - client.bottom, FALSE);
        for (int i = 0; i < kItems; ++i) {
            const int top = i * kItemStep - position;
            if (top + kItemStep <= 0 || top >= client.bottom) continue;
            DrawIcon(dc, 10, top, LoadIcon(0, IDI_APPLICATION));
            RECT title = {0, int16_t(top + 34), 60, int16_t(top + 50)};
            const std::string text = "Item " + std::to_string(i);
            DrawText(dc, text.c_str(), -1, &title, DT_CENTER);
        }
        EndPaint(hwnd, &paint);
        return 0;
    }
    case WM_VSCROLL: {
        int next = position;
        if (wParam == SB_LINEDOWN) next += 10;
        if (wParam == SB_LINEUP) next -= 10;
        if (wParam == SB_PAGEDOWN) next += client.bottom;
        if (wParam == SB_THUMBPOSITION) next = int16_t(LOWORD(lParam));
        SetScrollPos(hwnd, SB_VERT, next, TRUE);
        InvalidateRect(hwnd, NULL, TRUE);
        return 0;
    }
    case WM_LBUTTONDBLCLK:
        Record("opened", (int16_t(HIWORD(lParam)) + position) / kItemStep);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

int PASCAL ItemsMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int)
{
    RegisterTestClass(instance, "Items", ItemsProc);
    HWND hwnd = MakeTestWindow(instance, "Holder", ScrollerProc, 300, 300);
    HWND items = CreateWindow("Items", "Items", WS_CHILD | WS_CAPTION | WS_VSCROLL, 10, 10, 200,
                              std::atoi(commandLine), hwnd, 0, instance, 0);
    ShowWindow(items, SW_SHOWNORMAL);
    return RunLoop();
}

const std::vector<BuiltinProgram> kScroller = {{"SCROLLER", ScrollerMain, nullptr},
                                               {"ITEMS", ItemsMain, nullptr}};

// The window stands at 10 10 210 210: inside its frame of 4 and caption of 20, its bar is at
// x 189..206 and y 34..206, the arrows 17 high at either end.
constexpr int kBarX = 197;

class ScrollBars : public MachineTest {
  protected:
    Machine& start()
    {
        Machine& m = boot(kScroller);
        program("C:\\APPS\\SCROLL.EXE", {"builtin=SCROLLER"});
        m.start("C:\\APPS\\SCROLL.EXE");
        return m;
    }
    WindowView scroller(Machine&)
    {
        std::vector<WindowView> windows = windowsOf("C:\\APPS\\SCROLL.EXE");
        return windows.empty() ? WindowView{} : windows.front();
    }
};

TEST_F(ScrollBars, ARangeShowsTheBarAndAnEmptyOneTakesItAway)
{
    Machine& m = start();
    EXPECT_EQ(m.profileRead("scroll", "without"), "192");
    EXPECT_EQ(m.profileRead("scroll", "with"), "175") << "the bar takes 17 pixels";
    EXPECT_EQ(m.profileRead("scroll", "empty"), "192");
    EXPECT_EQ(m.profileRead("scroll", "emptyMinimum"), "5");
    EXPECT_EQ(m.profileRead("scroll", "clamped"), "100") << "a position is kept within the range";
    const WindowView window = scroller(m);
    ASSERT_TRUE(window.verticalBar);
    EXPECT_EQ(*window.verticalBar, (ScrollBarView{0, 100, 0}));
    EXPECT_FALSE(window.horizontalBar);
}

TEST_F(ScrollBars, ClicksOnTheArrowsAndTheShaftReachTheProgram)
{
    Machine& m = start();
    const uint16_t hwnd = scroller(m).handle;
    ASSERT_TRUE(m.click(hwnd, kBarX, 40, false));  // the up arrow
    ASSERT_TRUE(m.click(hwnd, kBarX, 150, false)); // the shaft below the thumb
    ASSERT_TRUE(m.click(hwnd, kBarX, 200, true));  // the down arrow, twice
    const std::string up = std::to_string(SB_LINEUP), down = std::to_string(SB_LINEDOWN);
    const std::string page = std::to_string(SB_PAGEDOWN), end = std::to_string(SB_ENDSCROLL);
    EXPECT_EQ(m.profileRead("scroll", "codes"), up + " " + end + " " + page + " " + end + " " +
                                                    down + " " + end + " " + down + " " + end);
    EXPECT_EQ(scroller(m).verticalBar->position, 20);
    // Each line down scrolled the client area by 10: the child moved up with it.
    ASSERT_EQ(scroller(m).controls.size(), 1u);
    EXPECT_EQ(scroller(m).controls[0].rect.top, 34 - 20);
}

TEST_F(ScrollBars, ADraggedThumbGivesTheProgramEachPlaceAndWhereItIsLetGo)
{
    Machine& m = start();
    const uint16_t hwnd = scroller(m).handle;
    // At position 0 the thumb stands just below the up arrow.
    EXPECT_EQ(m.scrollThumbAt(hwnd, kBarX, 58), 0);
    EXPECT_EQ(m.scrollThumbAt(hwnd, kBarX, 100), std::nullopt);
    EXPECT_FALSE(m.dragScrollThumb(hwnd, 100, 100, 100, 150, 0, true)) << "no bar there";
    // Dragged on by 30, then to 60 of the thumb's travel of 123 pixels over a range of 100, and
    // let go: each place is told, the position it was taken at counting, not where it is now.
    ASSERT_TRUE(m.dragScrollThumb(hwnd, kBarX, 58, kBarX, 58 + 30, 0, false));
    EXPECT_EQ(m.profileRead("scroll", "thumb"), std::nullopt);
    ASSERT_TRUE(m.dragScrollThumb(hwnd, kBarX, 58, kBarX, 58 + 60, 0, true));
    EXPECT_EQ(m.profileRead("scroll", "thumb"), "49");
    const std::string track = std::to_string(SB_THUMBTRACK);
    EXPECT_EQ(m.profileRead("scroll", "codes"), track + " " + track + " " +
                                                    std::to_string(SB_THUMBPOSITION) + " " +
                                                    std::to_string(SB_ENDSCROLL));
}

// open-item scrolls the child as a person would until the item shows whole, and refuses what no
// scrolling shows.
TEST_F(ScrollBars, OpenItemScrollsTheChildUntilTheItemShows)
{
    Machine& m = boot(kScroller);
    program("C:\\APPS\\ITEMS.EXE", {"builtin=ITEMS"});
    struct Case {
        const char* name;
        int childHeight;
        const char* item;
        std::optional<std::string> opened; // nullopt: refused
        std::string why;
    } cases[] = {
        {"one that shows", 200, "Item 1", "1", ""},
        {"the last, far below", 200, "Item 9", "9", ""},
        {"one above, after the last", 200, "Item 0", "0", ""},
        {"one in a child too low for it", 50, "Item 3", std::nullopt,
         "the item Item 3 lies outside its window \"Items\", and scrolling does not show it whole"},
        {"one that is not there", 200, "Item 42", std::nullopt,
         "no item Item 42 shows in \"Holder\""},
    };
    int height = 0;
    for (const Case& c : cases) {
        if (c.childHeight != height) {
            for (const WindowView& window : windowsOf("C:\\APPS\\ITEMS.EXE"))
                m.close(window.handle);
            m.start("C:\\APPS\\ITEMS.EXE " + std::to_string(c.childHeight));
            height = c.childHeight;
        }
        m.profileWrite("scroll", "opened", std::nullopt);
        const uint16_t holder = windowsOf("C:\\APPS\\ITEMS.EXE").front().handle;
        const Outcome outcome = m.openItem(holder, c.item);
        EXPECT_EQ(bool(outcome), c.opened.has_value()) << c.name << ": " << outcome.error;
        EXPECT_EQ(m.profileRead("scroll", "opened"), c.opened) << c.name;
        if (!c.opened) {
            EXPECT_EQ(outcome.error, c.why) << c.name;
        }
    }
}

} // namespace
} // namespace plat::test
