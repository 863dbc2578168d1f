/*
 * Checks how a menu is measured and placed from its items, and how an item's text is split into
 * label, underline position and accelerator.
 */
#include "picture/menu.h"

#include <gtest/gtest.h>

namespace picture {
namespace {

std::vector<plat::MenuItemView> systemMenu()
{
    return {{"&Restore", 0xF120, false, false, true},
            {"&Move", 0xF010},
            {"", 0, true},
            {"&Close\tAlt+F4", 0xF060},
            {"", 0, true},
            {"Autosave", 0x100, false, true}};
}

TEST(MenuLayout, ItemsAre18PixelsHighAndSeparators9InsideABorder)
{
    // From y 20, one pixel of border puts the first item at 21 and the next, 18 lower, at 39.
    const MenuLayout layout = layoutMenu(systemMenu(), {10, 20}, 640, 480);
    ASSERT_EQ(layout.items.size(), 6u);
    EXPECT_EQ(layout.items[0].top, 21);
    EXPECT_EQ(layout.items[1].top, 39);
    EXPECT_EQ(layout.items[2].bottom - layout.items[2].top, 9);
    EXPECT_EQ(layout.bounds.bottom - layout.bounds.top, 2 + 4 * 18 + 2 * 9);
}

TEST(MenuLayout, StaysOnTheScreen)
{
    // The menu is 92 pixels high, so opened downward from 470 it would end at 562; it has to be
    // moved up and left.
    const MenuLayout layout = layoutMenu(systemMenu(), {630, 470}, 640, 480);
    EXPECT_LE(layout.bounds.right, 640);
    EXPECT_LE(layout.bounds.bottom, 480);
    EXPECT_GE(layout.bounds.left, 0);
    EXPECT_GE(layout.bounds.top, 0);
}

TEST(MenuLabel, TakesOutTheMnemonicAndSetsTheAcceleratorApart)
{
    const MenuLabel close = menuLabelOf("&Close\tAlt+F4");
    EXPECT_EQ(close.text, "Close");
    EXPECT_EQ(close.underline, 0);
    EXPECT_EQ(close.accelerator, "Alt+F4");
    const MenuLabel plain = menuLabelOf("About...");
    EXPECT_EQ(plain.text, "About...");
    EXPECT_EQ(plain.underline, -1);
    EXPECT_EQ(plain.accelerator, "");
}

} // namespace
} // namespace picture
