#include "menu_bar.h"

#include <windows.h>

#include <gtest/gtest.h>

namespace x11 {
namespace {

// Program Manager's main window: a sizing frame of 4 and a caption of 18 and its line above the
// client area, whose top row is the menu bar, 18 high.
plat::WindowView programManager()
{
    plat::WindowView window;
    window.style = WS_OVERLAPPEDWINDOW;
    window.rect = {30, 30, 530, 380};
    window.visible = true;
    window.menuBar = {"&File", "&Options", "&Window", "&Help"};
    return window;
}

struct TitleCase {
    const char* name;
    int x;
    int y;
    std::optional<std::size_t> title;
};

std::ostream& operator<<(std::ostream& out, const TitleCase& c)
{
    return out << c.name;
}

class ClickingTheMenuBar : public testing::TestWithParam<TitleCase> {};

// The titles stand where the painter wrote them: each its text and a gap of 8 on either side,
// from the client area's left edge on (File 34 to 78, Options to 154, Window to 231, Help to 282).
TEST_P(ClickingTheMenuBar, HitsTheTitleThePainterDrewThere)
{
    EXPECT_EQ(menuBarTitleAt(programManager(), GetParam().x, GetParam().y), GetParam().title);
}

INSTANTIATE_TEST_SUITE_P(
    Points, ClickingTheMenuBar,
    testing::Values(TitleCase{"the bar's first pixel is File", 34, 53, 0},
                    TitleCase{"File's last pixel", 77, 70, 0},
                    TitleCase{"Options begins where File ends", 78, 53, 1},
                    TitleCase{"Help, the last title", 281, 60, 3},
                    TitleCase{"the bar right of the last title", 282, 60, std::nullopt},
                    TitleCase{"the line under the bar", 50, 71, std::nullopt},
                    TitleCase{"the caption above the bar", 50, 52, std::nullopt},
                    TitleCase{"the frame left of the bar", 33, 60, std::nullopt}));

TEST(MenuBarTitles, AreNoneWhereNoBarIsDrawn)
{
    plat::WindowView minimized = programManager();
    minimized.state = plat::ShowState::Minimized;
    plat::WindowView hostWindow = programManager();
    hostWindow.hostClient = 0x400001;
    plat::WindowView box = programManager();
    box.kind = plat::WindowKind::Dialog;
    plat::WindowView withoutBar = programManager();
    withoutBar.menuBar.clear();
    plat::WindowView hidden = programManager();
    hidden.visible = false;
    for (const plat::WindowView& window : {minimized, hostWindow, box, withoutBar, hidden}) {
        EXPECT_TRUE(menuBarTitles(window).empty());
        EXPECT_EQ(menuBarTitleAt(window, 40, 60), std::nullopt);
    }
}

struct LetterCase {
    std::vector<std::string> titles;
    char letter;
    std::optional<std::size_t> title;
};

TEST(MenuBarTitleForLetter, IsTheTitleThatUnderlinesIt)
{
    const std::vector<std::string> progman = programManager().menuBar;
    const LetterCase cases[] = {
        {progman, 'f', 0},
        {progman, 'F', 0}, // any case
        {progman, 'o', 1},
        {progman, 'h', 3},
        {progman, 'x', std::nullopt},
        {{"E&xit", "&Edit"}, 'x', 0}, // the underlined letter, not the first
        {{"E&xit", "&Edit"}, 'e', 1},
        {{"Plain"}, 'p', std::nullopt}, // a title without a mnemonic has no letter
        {{"&&Co"}, 'c', std::nullopt},  // "&&" is an ampersand shown, no mark
        {{}, 'f', std::nullopt},
    };
    for (const LetterCase& c : cases)
        EXPECT_EQ(menuBarTitleForLetter(c.titles, c.letter), c.title)
            << "letter " << c.letter << " among " << testing::PrintToString(c.titles);
}

} // namespace
} // namespace x11
