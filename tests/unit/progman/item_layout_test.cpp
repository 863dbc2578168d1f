// Where Program Manager puts a group's items, and where a click and the arrow keys land.
#include "item_layout.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int kLine = 13; // a line of the icon title font
constexpr int kRowOfOneLine = 6 + 32 + 2 + kLine + 4;

TEST(ItemLayout, CellsFillRowsLeftToRightAsWideAsTheClientAllows)
{
    EXPECT_EQ(ItemColumns(0), 1);
    EXPECT_EQ(ItemColumns(74), 1);
    EXPECT_EQ(ItemColumns(150), 2);
    EXPECT_EQ(ItemColumns(300), 4);
    const int heights[5] = {kLine, kLine, kLine, kLine, kLine};
    int rowTops[6];
    ASSERT_EQ(LayoutItemRows(heights, 5, 3, rowTops), 2);
    RECT icon, title;
    ItemCell(0, 3, rowTops, heights, &icon, &title);
    EXPECT_EQ(icon.left, 21);
    EXPECT_EQ(icon.top, 6);
    EXPECT_EQ(icon.right - icon.left, 32);
    EXPECT_EQ(title.top, icon.bottom + 2);
    EXPECT_EQ(title.bottom - title.top, kLine);
    EXPECT_EQ((title.left + title.right) / 2, (icon.left + icon.right) / 2)
        << "the title is centred under its icon";
    ItemCell(4, 3, rowTops, heights, &icon, &title);
    EXPECT_EQ(icon.left, 75 + 21) << "the fifth of three a row is the second of the second row";
    EXPECT_EQ(icon.top, kRowOfOneLine + 6);
}

// Each row is as tall as its tallest title, so that no title reaches the icons below it.
TEST(ItemLayout, RowsAreSpacedByTheirTallestTitle)
{
    struct Case {
        const char* name;
        std::vector<int> titleHeights;
        int columns;
        std::vector<int> rowTops; // the last is the height of all the rows
    } cases[] = {
        {"no items", {}, 3, {0}},
        {"one line each", {kLine, kLine, kLine, kLine}, 3, {0, kRowOfOneLine, 2 * kRowOfOneLine}},
        {"three lines in the first row",
         {kLine, 3 * kLine, kLine, kLine},
         3,
         {0, kRowOfOneLine + 2 * kLine, 2 * kRowOfOneLine + 2 * kLine}},
        {"three lines in the last row, alone",
         {kLine, kLine, kLine, 3 * kLine},
         3,
         {0, kRowOfOneLine, 2 * kRowOfOneLine + 2 * kLine}},
        {"one a row", {2 * kLine, kLine}, 1, {0, kRowOfOneLine + kLine, 2 * kRowOfOneLine + kLine}},
    };
    for (const Case& c : cases) {
        const int count = int(c.titleHeights.size());
        std::vector<int> rowTops(count + 1, -1);
        const int rows = LayoutItemRows(c.titleHeights.data(), count, c.columns, rowTops.data());
        rowTops.resize(rows + 1);
        EXPECT_EQ(rowTops, c.rowTops) << c.name;
        for (int i = 0; i + c.columns < count; ++i) {
            RECT icon, title, below, belowTitle;
            ItemCell(i, c.columns, rowTops.data(), c.titleHeights.data(), &icon, &title);
            ItemCell(i + c.columns, c.columns, rowTops.data(), c.titleHeights.data(), &below,
                     &belowTitle);
            EXPECT_LT(title.bottom, below.top) << c.name << ": the title of item " << i;
        }
    }
}

TEST(ItemLayout, AClickFindsTheItemByItsIconOrItsTitle)
{
    // Four items in rows of three, the first title of two lines.
    const int heights[4] = {2 * kLine, kLine, kLine, kLine};
    int rowTops[5];
    LayoutItemRows(heights, 4, 3, rowTops);
    const int secondRow = rowTops[1];
    struct Case {
        int x, y, expected;
    } cases[] = {
        {37, 20, 0},               // the first icon
        {37, 50, 0},               // its title's first line
        {37, 60, 0},               // its second
        {112, 20, 1},              // the second icon
        {112, 60, -1},             // below the one line of the second title
        {5, 20, -1},               // beside the icon, in the margin
        {37, 1, -1},               // above it
        {37, secondRow + 20, 3},   // the first icon of the second row
        {112, secondRow + 20, -1}, // a cell with no item
    };
    for (const Case& c : cases)
        EXPECT_EQ(ItemAtPoint(c.x, c.y, 4, 3, rowTops, heights), c.expected) << c.x << "," << c.y;
}

TEST(ItemLayout, ArrowKeysMoveTheSelectionAndStopAtTheEdges)
{
    // Seven items in rows of three: 0 1 2 / 3 4 5 / 6.
    struct Case {
        int from;
        UINT key;
        int expected;
    } cases[] = {
        {0, VK_RIGHT, 1}, {2, VK_RIGHT, 3}, {6, VK_RIGHT, 6}, {0, VK_LEFT, 0},  {4, VK_UP, 1},
        {1, VK_UP, 1},    {3, VK_DOWN, 6},  {4, VK_DOWN, 4},  {-1, VK_DOWN, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ItemAfterKey(c.from, c.key, 7, 3), c.expected) << c.from << " key " << c.key;
    EXPECT_EQ(ItemAfterKey(-1, VK_DOWN, 0, 3), -1) << "an empty group selects nothing";
}

} // namespace
