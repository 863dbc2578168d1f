/*
 * Checks the comparisons behind the expect commands. Each gets the state it judges as plain
 * arguments and returns a Verdict, which is empty when the expectation holds and otherwise carries
 * the expected and the found text. EXPECT_FALSE on a verdict therefore means that the expectation
 * held, and expectMismatch compares both texts of one that did not. Window tests share a small
 * desktop in which two Edit windows lie around Program Manager.
 */
#include "desktop_fixture.h"
#include "expectations.h"

#include <gtest/gtest.h>

namespace cli {
namespace {

using namespace cli::testing;

const WindowName edit{WindowName::Kind::Module, kEdit, 0};

// Returns void so that ASSERT_TRUE can leave before an empty verdict is read. That ends only this
// helper, and the calling test goes on with its next line.
void expectMismatch(const Verdict& verdict, std::string_view expected, std::string_view found)
{
    ASSERT_TRUE(verdict.has_value()) << "the expectation held";
    EXPECT_EQ(verdict->expected, expected);
    EXPECT_EQ(verdict->found, found);
}

TEST(ExpectingAWindow, HoldsWhenAnyWindowOfTheModuleIsInThatState)
{
    plat::DesktopView desktop = twoEditsAroundProgman();
    // The minimized window is the lower of the two, so looking at the top-most one alone would
    // fail. State and rectangle must fit the same window.
    EXPECT_FALSE(expectWindow(desktop, edit, WindowState::Minimized, plat::Rect{4, 440, 40, 476}));
    // Without a rectangle the position does not count.
    EXPECT_FALSE(expectWindow(desktop, edit, WindowState::Normal, std::nullopt));
}

TEST(ExpectingAWindow, SeesAWindowThatIsNotVisibleAsHidden)
{
    plat::DesktopView desktop = twoEditsAroundProgman();
    // The view still says Normal, but an invisible window counts as hidden only. The other Edit
    // window is minimized, so none is left to satisfy Normal.
    desktop.windows[0].visible = false;
    EXPECT_FALSE(expectWindow(desktop, edit, WindowState::Hidden, std::nullopt));
    EXPECT_TRUE(expectWindow(desktop, edit, WindowState::Normal, std::nullopt));
}

TEST(ExpectingAWindow, ShowsTheModulesWindowsAsTheListingDoes)
{
    // The found text joins all windows of the module with semicolons and leaves out Program
    // Manager, which shows how near the desktop came.
    expectMismatch(expectWindow(twoEditsAroundProgman(), edit, WindowState::Normal,
                                plat::Rect{10, 10, 410, 310}),
                   "C:\\APPS\\EDIT.EXE normal 10 10 410 310",
                   "0x0A30 C:\\APPS\\EDIT.EXE \"Edit - B\" normal visible 40 40 360 240; "
                   "0x0A2C C:\\APPS\\EDIT.EXE \"Edit\" minimized visible 4 440 40 476");
    // The expected text names a rectangle only when one was asked for.
    expectMismatch(expectWindow(plat::DesktopView{}, edit, WindowState::Maximized, std::nullopt),
                   "C:\\APPS\\EDIT.EXE maximized", "no window of C:\\APPS\\EDIT.EXE");
}

TEST(ExpectingWindows, CountsTheTopLevelWindowsOfTheModule)
{
    EXPECT_FALSE(expectWindowCount(twoEditsAroundProgman(), "c:\\APPS\\edit.exe", 2));
    expectMismatch(expectWindowCount(twoEditsAroundProgman(), kProgman, 0),
                   "0 windows of C:\\WINDOWS\\PROGMAN.EXE", "1");
}

TEST(ExpectingOrder, ComparesTheTopMostWindowOfEachModule)
{
    plat::DesktopView desktop = twoEditsAroundProgman();
    // Added at the end, which makes Clock the lowest window.
    desktop.windows.push_back(window(0x0A40, "C:\\CLOCK.EXE", "Clock"));
    // Modules that are not named do not count: Program Manager lies between these two and the
    // order still holds.
    EXPECT_FALSE(expectOrder(desktop, {kEdit, "C:\\CLOCK.EXE"}));
    // Edit also has a window below Program Manager, but only its top-most one is compared.
    EXPECT_FALSE(expectOrder(desktop, {kEdit, kProgman}));
    expectMismatch(expectOrder(desktop, {kProgman, kEdit}),
                   "C:\\WINDOWS\\PROGMAN.EXE C:\\APPS\\EDIT.EXE",
                   "C:\\APPS\\EDIT.EXE C:\\WINDOWS\\PROGMAN.EXE");
    // A module without a window is reported as such before there is an order to show.
    expectMismatch(expectOrder(desktop, {kEdit, "C:\\NOTE.EXE"}), "C:\\APPS\\EDIT.EXE C:\\NOTE.EXE",
                   "no window of C:\\NOTE.EXE");
}

TEST(ExpectingProfile, TellsAMissingKeyFromAnEmptyValue)
{
    // An empty string is a key with nothing in it, while nullopt is no key at all; the two must
    // not pass for each other.
    EXPECT_FALSE(expectProfileValue("Dorvalet", "Win0", "", std::string()));
    expectMismatch(expectProfileValue("Dorvalet", "Win0", "", std::nullopt), "\"\"",
                   "no key Win0 in section Dorvalet");
    expectMismatch(
        expectProfileValue("Dorvalet", "Win0", "C:\\A.EXE 1", std::string("c:\\a.exe 1")),
        "\"C:\\A.EXE 1\"", "\"c:\\a.exe 1\"");
}

TEST(ExpectingNoProfile, ShowsWhatIsThere)
{
    EXPECT_FALSE(expectNoKey("Dorvalet", "Win0", std::nullopt));
    expectMismatch(expectNoKey("Dorvalet", "Win0", std::string("x")),
                   "no key Win0 in section Dorvalet", "Win0=x");
    // The flag says whether the section exists and the list gives its keys. Both are needed, since
    // a section may exist without a key, as in the last case here.
    EXPECT_FALSE(expectNoSection("Dorvalet", false, {}));
    expectMismatch(expectNoSection("Dorvalet", true, {"Autosave"}), "no section Dorvalet",
                   "section Dorvalet with keys Autosave");
    expectMismatch(expectNoSection("Dorvalet", true, {}), "no section Dorvalet",
                   "section Dorvalet with no keys");
}

TEST(ExpectingKeys, ComparesNamesWithoutRegardToCaseButInFileOrder)
{
    EXPECT_FALSE(expectKeys({"AutoSave", "autoload", "WIN0"}, {"Autosave", "Autoload", "Win0"}));
    expectMismatch(expectKeys({"Autoload", "Autosave"}, {"Autosave", "Autoload"}),
                   "Autosave Autoload", "Autoload Autosave");
    // Matching at the start is not enough: a key that is lacking at the end is a mismatch too.
    expectMismatch(expectKeys({"Autosave"}, {"Autosave", "Win0"}), "Autosave Win0", "Autosave");
    expectMismatch(expectKeys({}, {"Autosave"}), "Autosave", "no keys");
}

TEST(ExpectingABox, MatchesTheTextAndTheCaptionWhenOneIsGiven)
{
    std::optional<plat::WindowView> box =
        messageBox(0x0B00, "Dorvalet", "Save this session?", {"Yes", "No"});
    // Without a caption, a box with any caption will do.
    EXPECT_FALSE(expectBox(box, std::nullopt, "Save this session?"));
    EXPECT_FALSE(expectBox(box, std::string("Dorvalet"), "Save this session?"));
    expectMismatch(expectBox(box, std::string("Dorvalet Error!"), "Save this session?"),
                   "\"Dorvalet Error!\" \"Save this session?\"",
                   "box \"Dorvalet\": Save this session? [Yes] [No]");
    expectMismatch(expectBox(std::nullopt, std::nullopt, "Save this session?"),
                   "\"Save this session?\"", "no box");
}

TEST(ExpectingABox, MatchesAnyTextControlOfADialog)
{
    plat::WindowView about = window(0x0B10, kEdit, "About");
    about.kind = plat::WindowKind::Dialog;
    // Controls are matched one at a time, so "Version 1.0" holds by itself although the box is
    // shown as one joined line. The text of a button does not count as box text.
    about.controls = {control("STATIC", "Dorvalet"), control("STATIC", "Version 1.0"),
                      control("BUTTON", "OK", 1)};
    EXPECT_FALSE(expectBox(about, std::nullopt, "Version 1.0"));
    EXPECT_TRUE(expectBox(about, std::nullopt, "OK"));
}

TEST(ExpectingNoBox, ShowsTheBoxThatWaits)
{
    EXPECT_FALSE(expectNoBox(std::nullopt));
    expectMismatch(expectNoBox(messageBox(0x0B00, "Dorvalet", "Sure?", {"OK"})), "no box",
                   "box \"Dorvalet\": Sure? [OK]");
}

// The fourth value is the check mark, set for Autosave alone. The entry without text takes a place
// in the menu but is left out when a message lists the items.
std::vector<plat::MenuItemView> dorvaletMenu()
{
    return {
        {"&Restore", 0xF120, false, false, true},        {"", 0, true, false, false},
        {"&Close\tAlt+F4", 0xF060, false, false, false}, {"About...", 100, false, false, false},
        {"Autosave", 101, false, true, false},           {"Autoload", 102, false, false, false},
    };
}

TEST(ExpectingAMenuCheck, ReadsTheItemAsTheMenuWasLastShown)
{
    EXPECT_FALSE(expectMenuCheck(dorvaletMenu(), "Autosave", true));
    EXPECT_FALSE(expectMenuCheck(dorvaletMenu(), "autoload", false));
    // Items are matched by what the user reads, so Close finds "&Close\tAlt+F4".
    EXPECT_FALSE(expectMenuCheck(dorvaletMenu(), "Close", false));
    expectMismatch(expectMenuCheck(dorvaletMenu(), "Autoload", true), "Autoload checked",
                   "Autoload unchecked");
}

TEST(ExpectingAMenuCheck, TellsAMenuNeverOpenedAndAMissingItem)
{
    expectMismatch(expectMenuCheck(std::nullopt, "Autosave", true), "Autosave checked",
                   "a menu never opened");
    // A missing item is a mismatch even when unchecked was expected, or a misspelled name would
    // pass unnoticed.
    expectMismatch(expectMenuCheck(dorvaletMenu(), "Minimize", false), "Minimize unchecked",
                   "a menu without that item (\"Restore\" \"Close\" \"About...\" \"Autosave\" "
                   "\"Autoload\")");
}

TEST(ExpectingTasks, ComparesCountsAndTheLastExitCode)
{
    // The found count comes first and the expected one second, which matters because swapped
    // numbers would still compile.
    EXPECT_FALSE(expectCount(1, 1, "running"));
    expectMismatch(expectCount(0, 1, "running"), "1 running", "0");
    EXPECT_FALSE(expectExitCode(0, 0));
    // No ended task is different from one that ended with 0, so nullopt must not satisfy an
    // expected 0.
    expectMismatch(expectExitCode(std::nullopt, 0), "exit code 0", "no task of it ended");
    expectMismatch(expectExitCode(1, 0), "exit code 0", "exit code 1");
}

TEST(ExpectingADirectory, IgnoresCaseAndAFinalBackslashButNotAtTheRoot)
{
    EXPECT_FALSE(expectDirectory(std::string("C:\\DORVALET"), "c:\\dorvalet\\"));
    EXPECT_FALSE(expectDirectory(std::string("C:\\"), "C:\\"));
    expectMismatch(expectDirectory(std::string("C:\\"), "C:"), "C:", "C:\\");
    expectMismatch(expectDirectory(std::nullopt, "C:\\APPS"), "C:\\APPS",
                   "no start of it since the boot");
}

TEST(ExpectingTheCursor, NamesBothShapes)
{
    EXPECT_FALSE(expectCursor(plat::CursorShape::Wait, plat::CursorShape::Wait));
    // The found shape is the first argument, yet the mismatch gives the expected one first.
    expectMismatch(expectCursor(plat::CursorShape::Arrow, plat::CursorShape::Wait), "wait",
                   "arrow");
}

} // namespace
} // namespace cli
