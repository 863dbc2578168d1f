// The window table's two lookups, which the relaunch uses to find the window that a program it
// has just started opened: the claimed test and the search by module file name.
#include "task_fixture.h"

#include "session/window_table.h"

#include <cstring>

namespace dorvalet::test {
namespace {

// The null handle: HWND is a 16-bit number, which the NULL of the standard headers is not.
const HWND kNullWindow = 0;

class WindowLookupTest : public TaskTest {};

void ClaimAll(HWND handle)
{
    for (WindowEntry& entry : WindowTable) entry.hwnd = handle;
}

TEST_F(WindowLookupTest, TheNullHandleIsClaimedWhileSomeEntryIsUnused)
{
    bootWithProbe();
    BOOL fresh = 0, oneUnused = 0, full = 0;
    runInTask([&] {
        fresh = IsClaimedWindow(kNullWindow);
        ClaimAll(0x1234);
        WindowTable[MAX_WINDOWS - 1].hwnd = kNullWindow;
        oneUnused = IsClaimedWindow(kNullWindow);
        WindowTable[MAX_WINDOWS - 1].hwnd = 0x1234;
        full = IsClaimedWindow(kNullWindow);
    });
    EXPECT_EQ(fresh, 1);
    EXPECT_EQ(oneUnused, 1) << "the last entry counts too, after every used one";
    EXPECT_EQ(full, 0);
}

// A launch that found no window leaves a null handle in its entry, and the entries behind it
// still count.
TEST_F(WindowLookupTest, AHandleIsClaimedInAnyEntryAlsoBehindUnusedOnes)
{
    bootWithProbe();
    BOOL behind = 0, elsewhere = 1;
    runInTask([&] {
        WindowTable[1].hwnd = 0x0A10;
        WindowTable[MAX_WINDOWS - 1].hwnd = 0x0A20;
        behind = IsClaimedWindow(0x0A20);
        elsewhere = IsClaimedWindow(0x0A30);
    });
    EXPECT_EQ(behind, 1);
    EXPECT_EQ(elsewhere, 0);
}

TEST_F(WindowLookupTest, PendingIsClaimedWhileSomeEntryIsStillPending)
{
    bootWithProbe();
    BOOL fresh = 1, pending = 0, placed = 1;
    runInTask([&] {
        fresh = IsClaimedWindow(HWND_PENDING);
        WindowTable[0].hwnd = 0x0A10;
        WindowTable[1].hwnd = HWND_PENDING;
        pending = IsClaimedWindow(HWND_PENDING);
        WindowTable[1].hwnd = 0x0A20;
        placed = IsClaimedWindow(HWND_PENDING);
    });
    EXPECT_EQ(fresh, 0);
    EXPECT_EQ(pending, 1);
    EXPECT_EQ(placed, 0);
}

// Two windows of one module, the upper one opened last.
class TwoWindowsTest : public WindowLookupTest {
  protected:
    void SetUp() override
    {
        WindowLookupTest::SetUp();
        plat::Machine& m = bootWithProbe();
        program("C:\\APPS\\TWO.EXE", {"windows=2"});
        ASSERT_GE(m.start("C:\\APPS\\TWO.EXE"), 32u);
        std::vector<HWND> handles = handlesOf("C:\\APPS\\TWO.EXE");
        ASSERT_EQ(handles.size(), 2u);
        upper = handles[0];
        lower = handles[1];
    }

    // What the search for path gives with these windows claimed in the table.
    HWND findWith(std::vector<HWND> claimed, const char* path = "C:\\APPS\\TWO.EXE")
    {
        HWND found = 0x7777;
        runInTask([&] {
            for (std::size_t i = 0; i < claimed.size(); ++i) WindowTable[i].hwnd = claimed[i];
            found = FindWindowOfModule(path);
        });
        return found;
    }

    HWND upper = 0;
    HWND lower = 0;
};

TEST_F(TwoWindowsTest, TheUpperWindowOfTheModuleWins)
{
    EXPECT_EQ(findWith({}), upper);
}

TEST_F(TwoWindowsTest, AClaimedUpperWindowLeavesTheLowerOne)
{
    EXPECT_EQ(findWith({upper}), lower);
}

TEST_F(TwoWindowsTest, BothClaimedGivesTheNullHandle)
{
    EXPECT_EQ(findWith({lower, upper}), kNullWindow);
}

TEST_F(TwoWindowsTest, ANameThatDiffersInTheCaseOfOneLetterIsNotFound)
{
    EXPECT_EQ(findWith({}, "C:\\APPS\\TWo.EXE"), kNullWindow);
    EXPECT_EQ(findWith({}, "C:\\APPS\\TWO"), kNullWindow) << "the whole name must match";
}

// Two starts of one module, two windows each; the search for the windows of given starts
// passes over the windows of every other start of the module, and over claimed ones.
TEST_F(WindowLookupTest, TheSearchByStartGivesOnlyTheWindowsOfThoseStarts)
{
    plat::Machine& m = bootWithProbe();
    program("C:\\APPS\\TWO.EXE", {"windows=2"});
    const HINSTANCE first = HINSTANCE(m.start("C:\\APPS\\TWO.EXE"));
    const HINSTANCE second = HINSTANCE(m.start("C:\\APPS\\TWO.EXE"));
    ASSERT_GE(first, 32u);
    ASSERT_GE(second, 32u);
    std::vector<HWND> handles = handlesOf("C:\\APPS\\TWO.EXE"); // the second start's on top
    ASSERT_EQ(handles.size(), 4u);

    struct Case {
        const char* what;
        std::vector<HINSTANCE> starts;
        std::vector<HWND> claimed;
        const char* path;
        HWND expected;
    };
    const Case cases[] = {
        {"the upper window of the start", {first}, {}, "C:\\APPS\\TWO.EXE", handles[2]},
        {"its lower window once the upper is claimed",
         {first},
         {handles[2]},
         "C:\\APPS\\TWO.EXE",
         handles[3]},
        {"none once both are claimed, though another start has some",
         {first},
         {handles[2], handles[3]},
         "C:\\APPS\\TWO.EXE",
         kNullWindow},
        {"of two starts, the upper window of either",
         {first, second},
         {},
         "C:\\APPS\\TWO.EXE",
         handles[0]},
        {"none of another module", {first}, {}, "C:\\APPS\\ONE.EXE", kNullWindow},
        {"none of no start", {}, {}, "C:\\APPS\\TWO.EXE", kNullWindow},
    };
    for (const Case& c : cases) {
        HWND found = 0x7777;
        runInTask([&] {
            for (std::size_t i = 0; i < c.claimed.size(); ++i) WindowTable[i].hwnd = c.claimed[i];
            found = FindWindowOfInstances(c.path, c.starts.data(), int(c.starts.size()));
        });
        EXPECT_EQ(found, c.expected) << c.what;
    }
}

// The search visits at most 256 windows, claimed ones among them; a window of the module below
// them is not reached, and the search gives the null handle rather than another program's
// window.
TEST_F(WindowLookupTest, TheSearchGivesUpAfter256Windows)
{
    plat::Machine& m = bootWithProbe();
    program("C:\\APPS\\BELOW.EXE", {});
    program("C:\\APPS\\MANY.EXE", {"windows=64"});
    ASSERT_GE(m.start("C:\\APPS\\BELOW.EXE"), 32u);
    for (int i = 0; i < 4; ++i) ASSERT_GE(m.start("C:\\APPS\\MANY.EXE"), 32u);
    std::vector<HWND> many = handlesOf("C:\\APPS\\MANY.EXE");
    ASSERT_EQ(many.size(), 256u);

    HWND unclaimed = 0x7777, claimed = 0x7777, reachable = 0;
    runInTask([&] {
        unclaimed = FindWindowOfModule("C:\\APPS\\BELOW.EXE");
        for (std::size_t i = 0; i < many.size(); ++i) WindowTable[i].hwnd = many[i];
        claimed = FindWindowOfModule("C:\\APPS\\BELOW.EXE");
        WindowTable[255].hwnd = kNullWindow;
        reachable = FindWindowOfModule("C:\\APPS\\MANY.EXE");
    });
    EXPECT_EQ(unclaimed, kNullWindow);
    EXPECT_EQ(claimed, kNullWindow) << "claimed windows count among the 256 visited";
    EXPECT_EQ(reachable, many[255]) << "the 256th window is still visited";
}

} // namespace
} // namespace dorvalet::test
