// Where Program Manager puts a group's items, and where a click and the arrow keys land.
#include "item_layout.h"

#include <gtest/gtest.h>

namespace {

TEST(ItemLayout, CellsFillRowsLeftToRightAsWideAsTheClientAllows)
{
    EXPECT_EQ(ItemColumns(0), 1);
    EXPECT_EQ(ItemColumns(74), 1);
    EXPECT_EQ(ItemColumns(150), 2);
    EXPECT_EQ(ItemColumns(300), 4);
    RECT icon, title;
    ItemCell(0, 3, &icon, &title);
    EXPECT_EQ(icon.left, 21);
    EXPECT_EQ(icon.top, 6);
    EXPECT_EQ(icon.right - icon.left, 32);
    EXPECT_EQ(title.top, icon.bottom + 2);
    EXPECT_EQ((title.left + title.right) / 2, (icon.left + icon.right) / 2)
        << "the title is centred under its icon";
    ItemCell(4, 3, &icon, &title);
    EXPECT_EQ(icon.left, 75 + 21) << "the fifth of three a row is the second of the second row";
    EXPECT_EQ(icon.top, 72 + 6);
}

TEST(ItemLayout, AClickFindsTheItemByItsIconOrItsTitle)
{
    struct Case {
        int x, y, expected;
    } cases[] = {
        {37, 20, 0},   // the first icon
        {37, 50, 0},   // its title
        {112, 20, 1},  // the second icon
        {5, 20, -1},   // beside the icon, in the margin
        {37, 1, -1},   // above it
        {37, 90, 3},   // the first icon of the second row
        {112, 90, -1}, // a cell with no item
    };
    for (const Case& c : cases)
        EXPECT_EQ(ItemAtPoint(c.x, c.y, 4, 3), c.expected) << c.x << "," << c.y;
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
