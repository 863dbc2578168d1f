// Dorvalet's system menu as the user sees it when it opens: the platform's entries that make
// sense for an icon that never opens, then a separator and Dorvalet's three commands at the end.
#include "core/machine_fixture.h"

#include "program_image.h"

#include <algorithm>

namespace dorvalet::test {
namespace {

// Each test boots its own machine through openedMenu and checks the list that comes back, so no
// menu state passes from one test to the next.
class SystemMenuTest : public plat::test::MachineTest {
  protected:
    // Gives the items of the menu last shown for Dorvalet's only window. It returns a value, so
    // gtest's ASSERT macros cannot be used here; a failed step is recorded by EXPECT and ends in
    // an empty list, which the callers must check for.
    std::vector<plat::MenuItemView> openedMenu()
    {
        plat::Machine& m = boot({{"DORVALET", WinMain, dorvaletResources}});
        program("C:\\DORVALET\\DORVALET.EXE", {"builtin=DORVALET"});
        EXPECT_GE(m.start("C:\\DORVALET\\DORVALET.EXE"), 32u);
        m.wait(50);
        std::vector<plat::WindowView> windows = windowsOf("C:\\DORVALET\\DORVALET.EXE");
        EXPECT_EQ(windows.size(), 1u);
        if (windows.empty()) return {};
        EXPECT_TRUE(m.openMenu(windows[0].handle, std::nullopt));
        return m.lastShownMenu(windows[0].handle).value_or(std::vector<plat::MenuItemView>{});
    }
};

TEST_F(SystemMenuTest, EndsWithASeparatorAndDorvaletsThreeCommands)
{
    std::vector<plat::MenuItemView> menu = openedMenu();
    ASSERT_GE(menu.size(), 4u);
    // The size check above must come first, because size() is unsigned and subtracting 4 from a
    // shorter menu would wrap. With nine items, tail[0] is menu[5].
    const plat::MenuItemView* tail = &menu[menu.size() - 4];
    EXPECT_TRUE(tail[0].separator);
    EXPECT_EQ(tail[1].text, "About...");
    EXPECT_EQ(tail[1].id, 0xEFFF);
    EXPECT_EQ(tail[2].text, "Autosave");
    EXPECT_EQ(tail[2].id, 0xEFFE);
    EXPECT_EQ(tail[3].text, "Autoload");
    EXPECT_EQ(tail[3].id, 0xEFFD);
    for (int i = 1; i < 4; ++i) {
        EXPECT_FALSE(tail[i].checked) << tail[i].text;
        EXPECT_FALSE(tail[i].grayed) << tail[i].text;
    }
}

TEST_F(SystemMenuTest, HasNoRestoreMinimizeMaximizeOrSize)
{
    std::vector<plat::MenuItemView> menu = openedMenu();
    // On an empty menu any_of gives false, so the absence checks below would pass without having
    // looked at anything.
    ASSERT_FALSE(menu.empty());
    for (uint16_t removed : {SC_RESTORE, SC_MINIMIZE, SC_MAXIMIZE, SC_SIZE}) {
        bool present = std::any_of(menu.begin(), menu.end(), [&](const plat::MenuItemView& item) {
            return item.id == removed;
        });
        EXPECT_FALSE(present) << "system command " << std::hex << removed;
    }
    bool closes = std::any_of(menu.begin(), menu.end(),
                              [](const plat::MenuItemView& item) { return item.id == SC_CLOSE; });
    EXPECT_TRUE(closes) << "Close stays, above the separator";
}

} // namespace
} // namespace dorvalet::test
