/*
 * Checks which script lines the grammar accepts and what it says about those it refuses. The two
 * tables feed single lines through parseScript by way of reasonFor, where an empty reason means a
 * good line. The last test parses a script of several lines and checks that its steps and errors
 * keep their places.
 */
#include "grammar.h"
#include "session_script.h"

#include <gtest/gtest.h>

namespace cli {
namespace {

// Treats the line as a whole script and gives the first error only, so a table line should hold
// one mistake. The test for emptiness must come first, as front on an empty list is undefined.
std::string reasonFor(std::string_view line)
{
    Script script = parseScript("t.dvs", line);
    return script.errors.empty() ? "" : script.errors.front().reason;
}

class GoodLines : public ::testing::TestWithParam<const char*> {};

TEST_P(GoodLines, PassTheCheck)
{
    EXPECT_EQ(reasonFor(GetParam()), "");
}

// Shows the optional parts: wait with or without a time, a box with or without a caption, a window
// state with or without its four numbers, and a menu without an item. Quotes keep a program and
// its arguments together as one word of start.
INSTANTIATE_TEST_SUITE_P(
    Commands, GoodLines,
    ::testing::Values("program C:\\APPS\\EDIT.EXE", "program C:\\APPS\\EDIT.EXE title=\"My Edit\"",
                      "program C:\\OLD\\CMD.EXE dos=yes windows=0 single=no error=31",
                      "program C:\\A\\B.EXE class-module=C:\\A\\C.DLL refuse-end=yes",
                      "profile-write Dorvalet Win0 \"\"", "profile-delete windows load",
                      "setting windows-version 2.11", "setting screen 800x600", "boot",
                      "start C:\\APPS\\EDIT.EXE", "start \"C:\\APPS\\EDIT.EXE NOTES.TXT\"",
                      "answer yes", "answer 2", "menu \"Dorvalet\" About...", "menu 0x0A2C",
                      "move C:\\APPS\\EDIT.EXE -4 -4 644 484", "wait", "wait 0", "wait 60000",
                      "picture day1.SVG", "profile-print", "expect box \"Save this session?\"",
                      "expect box Dorvalet \"Save this session?\"",
                      "expect window C:\\APPS\\EDIT.EXE hidden",
                      "expect window C:\\APPS\\EDIT.EXE normal 10 10 410 310",
                      "expect order C:\\A.EXE C:\\B.EXE C:\\C.EXE",
                      "expect keys Dorvalet Autosave Autoload Win0", "expect cursor wait",
                      "expect exit C:\\APPS\\EDIT.EXE -1", "expect started-in C:\\A.EXE C:\\"));

struct BadLine {
    const char* line;
    const char* reason;
};

std::ostream& operator<<(std::ostream& out, const BadLine& c)
{
    return out << ::testing::PrintToString(c.line);
}

class BadLines : public ::testing::TestWithParam<BadLine> {};

TEST_P(BadLines, AreRefusedWithTheirReason)
{
    // The line is added to the message because its reason alone may not tell which case failed.
    EXPECT_EQ(reasonFor(GetParam().line), GetParam().reason) << GetParam().line;
}

// The count of words has its own message: move with three numbers gets the usage, while a full set
// with "four" in it gets the complaint about the number. A quoted "boot" is refused although the
// bare word is a command. Limits are tried one step outside, as windows=65 against a highest value
// of 64. The path after start goes one folder down and two up, so it ends above the root.
INSTANTIATE_TEST_SUITE_P(
    Commands, BadLines,
    ::testing::Values(
        BadLine{"frobnicate", "unknown command 'frobnicate'"},
        BadLine{"\"boot\"", "unknown command 'boot'"},
        BadLine{"expect", "expect needs what to expect, as in: expect no-box"},
        BadLine{"expect sunshine", "unknown expectation 'sunshine'"},
        BadLine{"boot now", "wrong number of words for boot; it is written boot"},
        BadLine{"move C:\\A.EXE 1 2 3",
                "wrong number of words for move; it is written move WINDOW L T R B"},
        BadLine{"expect window C:\\A.EXE normal 1 2 3",
                "wrong number of words for expect window; it is written expect window "
                "WINDOW STATE [L T R B]"},
        BadLine{"expect order C:\\A.EXE",
                "wrong number of words for expect order; it is written expect order MODULE "
                "MODULE ..."},
        BadLine{"move C:\\A.EXE 1 2 3 four", "'four' is not a number"},
        BadLine{"wait -5", "'-5' is out of range (0 to 4294967295)"},
        BadLine{"answer Maybe", "'Maybe' is not a button (Yes, No, OK, Cancel or a command id)"},
        BadLine{"expect window C:\\A.EXE sideways",
                "'sideways' is not a state (normal, minimized, maximized or hidden)"},
        BadLine{"expect cursor busy", "'busy' is not a cursor (wait or arrow)"},
        BadLine{"remove C:\\..\\AUTOEXEC.BAT",
                "the DOS path C:\\..\\AUTOEXEC.BAT goes above the root of its drive"},
        BadLine{"start C:\\APPS\\..\\..\\X.EXE",
                "the DOS path C:\\APPS\\..\\..\\X.EXE goes above the root of its drive"},
        BadLine{"program C:\\A.EXE windows=65",
                "the program key windows: '65' is out of range (0 to 64)"},
        BadLine{"program C:\\A.EXE single=maybe",
                "the program key single: 'maybe' is not yes or no"},
        BadLine{"program C:\\A.EXE colour=red",
                "'colour' is not a program key (title, windows, hidden, class-module, single, "
                "error, dos, refuse-end, shell)"},
        BadLine{"program C:\\A.EXE title=a title=b", "the program key title is given twice"},
        BadLine{"picture desk.gif", "'desk.gif' is not a picture file name ending in .svg or .png"},
        BadLine{"expect running EDIT.EXE 1",
                "'EDIT.EXE' is not a module's full file name (a drive, a colon and a path, as "
                "C:\\APPS\\EDIT.EXE)"}));

// A plain test may use this suite name because the table above registers as Commands/BadLines;
// GoogleTest does not allow two fixture classes in one suite.
TEST(BadLines, ASettingIsCheckedAsTheWorldWouldApplyIt)
{
    // Only the refusal is checked here, not its wording.
    EXPECT_NE(reasonFor("setting screen huge"), "");
    EXPECT_NE(reasonFor("setting colour blue"), "");
}

TEST(Scripts, TellEveryBadLineWithItsPlaceAndKeepTheStepsAsWritten)
{
    Script script = parseScript("day1.dvs", "# day one\r\n"
                                            "boot\r\n"
                                            "\r\n"
                                            "wait 10  # a little\r\n"
                                            "jump\n"
                                            "expect box \"open\n"
                                            "desktop");
    ASSERT_EQ(script.steps.size(), 3u);
    // The step's text comes without the comment, the blanks before it and the carriage return.
    EXPECT_EQ(script.steps[1].text, "wait 10");
    EXPECT_EQ(placeText(script.steps[1].place), "day1.dvs:4");
    EXPECT_EQ(placeText(script.steps[2].place), "day1.dvs:7");
    ASSERT_EQ(script.errors.size(), 2u);
    EXPECT_EQ(placeText(script.errors[0].place), "day1.dvs:5");
    EXPECT_EQ(placeText(script.errors[1].place), "day1.dvs:6");
    // The open quote ends with its line and does not swallow desktop on the next one.
    EXPECT_EQ(script.errors[1].reason, "unterminated quote");
}

} // namespace
} // namespace cli
