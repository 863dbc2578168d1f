// An icon's title wraps within its cell, centred under the icon, and the desktop leaves room for
// the whole title under the bottom row of icons.
#include "icon_title.h"
#include "text_metrics.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// The first icon of the bottom row of a 640 x 480 screen, in its 75-pixel cell.
constexpr plat::Rect kIcon{21, 480 - 32 - plat::kIconTitleRoom, 53, 480 - plat::kIconTitleRoom};
constexpr int kCellLeft = 0;
constexpr int kCellRight = 75;

struct TitleCase {
    std::string name;
    std::string caption;
    std::vector<std::string> lines;
};

// A case is shown by its name, in test names and in failures.
std::ostream& operator<<(std::ostream& out, const TitleCase& c)
{
    return out << c.name;
}

class IconTitleLayout : public testing::TestWithParam<TitleCase> {};

TEST_P(IconTitleLayout, WrapsWithinTheCellAndStaysOnTheScreen)
{
    const plat::IconTitle title = plat::layoutIconTitle(kIcon, GetParam().caption);
    EXPECT_EQ(title.lines, GetParam().lines);
    EXPECT_EQ(title.rect.top, kIcon.bottom + plat::kIconTitleGap);
    EXPECT_GE(title.rect.left, kCellLeft);
    EXPECT_LE(title.rect.right, kCellRight);
    EXPECT_LE(title.rect.bottom, 480);
    EXPECT_LE(std::abs((title.rect.left + title.rect.right) - (kIcon.left + kIcon.right)), 1)
        << "centred under the icon";
    for (const std::string& line : title.lines)
        EXPECT_LE(plat::textWidth(line, plat::kIconTitleFontSize, false), plat::kIconTitleMaxWidth);
}

INSTANTIATE_TEST_SUITE_P(
    Captions, IconTitleLayout,
    testing::Values(
        TitleCase{"OneLine", "Clock", {"Clock"}},
        TitleCase{"TwoWords", "Session Saver", {"Session", "Saver"}},
        TitleCase{"Untitled", "Notepad - (Untitled)", {"Notepad -", "(Untitled)"}},
        // A word wider than the cell is cut where the line is full.
        TitleCase{"LongWordCut", "Cardfile - CARDFILE.CRD", {"Cardfile -", "CARDFILE.C", "RD"}},
        TitleCase{"AsManyLinesAsTheCellHolds",
                  "Notepad - a rather long caption for an icon",
                  {"Notepad - a", "rather long", "caption for an"}},
        TitleCase{"Empty", "", {""}}),
    [](const auto& info) { return info.param.name; });

// Program Manager's item titles, as DrawText wraps them in the icon title font within an item's
// room of 71 pixels: the names of common applications stay whole on one line, longer titles
// break between words, and a word wider than the room is cut where the line is full.
constexpr int kItemTitleWidth = 71;

class ItemTitleWrapping : public testing::TestWithParam<TitleCase> {};

TEST_P(ItemTitleWrapping, BreaksBetweenWordsInTheIconTitleFont)
{
    const std::vector<std::string> lines =
        plat::wrapText(GetParam().caption, kItemTitleWidth, plat::kIconTitleFontSize, false);
    EXPECT_EQ(lines, GetParam().lines);
    for (const std::string& line : lines)
        EXPECT_LE(plat::textWidth(line, plat::kIconTitleFontSize, false), kItemTitleWidth) << line;
}

INSTANTIATE_TEST_SUITE_P(Titles, ItemTitleWrapping,
                         testing::Values(TitleCase{"Calculator", "Calculator", {"Calculator"}},
                                         TitleCase{"Chromium", "Chromium", {"Chromium"}},
                                         TitleCase{"FeatherPad", "FeatherPad", {"FeatherPad"}},
                                         TitleCase{
                                             "ProgramAndNumber", "Program 300", {"Program 300"}},
                                         TitleCase{"ThreeLines",
                                                   "GNU Image Manipulation Program",
                                                   {"GNU Image", "Manipulation", "Program"}},
                                         TitleCase{"Parentheses",
                                                   "ImageMagick (color depth=q16)",
                                                   {"ImageMagick", "(color", "depth=q16)"}},
                                         TitleCase{"AWordWiderThanTheRoom",
                                                   "LibreOfficeImpressPresentation",
                                                   {"LibreOfficeIm", "pressPresent", "ation"}}),
                         [](const auto& info) { return info.param.name; });

} // namespace
