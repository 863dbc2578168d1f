// The lines between `repeat N` and `end-repeat`: the steps they hold and how many times they
// run, and every way a repeat is written wrong, told at its line.
#include "session_script.h"

#include <gtest/gtest.h>

#include <string>

namespace cli {
namespace {

// Step indexes count from 0 and skip the repeat lines and the comment: boot is 0, wait 10 is 1,
// end-session is 2 and desktop is 3.
TEST(Repeats, HoldTheStepsBetweenTheirLinesWhichAreNoStepsThemselves)
{
    Script script = parseScript("days.dvs", "boot\n"
                                            "repeat 5\n"
                                            "  wait 10\n"
                                            "  # a note\n"
                                            "  end-session\n"
                                            "end-repeat\n"
                                            "desktop\n"
                                            "repeat 2\n"
                                            "end-repeat\n");
    // The message reads errors.front(), which is evaluated only when the check fails, so there is
    // an error to read by then.
    ASSERT_TRUE(script.errors.empty()) << script.errors.front().reason;
    ASSERT_EQ(script.steps.size(), 4u);
    EXPECT_EQ(script.steps[1].text, "wait 10");
    EXPECT_EQ(script.steps[3].text, "desktop");
    ASSERT_EQ(script.repeats.size(), 2u);
    const Repeat& days = script.repeats[0];
    EXPECT_EQ(placeText(days.place), "days.dvs:2");
    // first and end are a half-open range of step indexes: from 1 up to but not including 3 covers
    // wait 10 and end-session.
    EXPECT_EQ(days.first, 1u);
    EXPECT_EQ(days.end, 3u);
    EXPECT_EQ(days.times, 5);
    EXPECT_EQ(script.repeats[1].first, script.repeats[1].end) << "an empty repeat holds no step";
}

// The line counts from 1 and is where the error is told, which may differ from where it shows: a
// missing end-repeat is told at the repeat.
struct BadRepeat {
    const char* text;
    int line;
    const char* reason;
};

const BadRepeat kBadRepeats[] = {
    {"repeat\nboot\nend-repeat\n", 1, "repeat takes one word: how many times"},
    {"repeat 2 times\nboot\nend-repeat\n", 1, "repeat takes one word: how many times"},
    {"repeat two\nboot\nend-repeat\n", 1, "repeat 'two' is not a number"},
    {"repeat 0\nboot\nend-repeat\n", 1, "repeat '0' is out of range (1 to 1000000)"},
    {"repeat -3\nboot\nend-repeat\n", 1, "repeat '-3' is out of range (1 to 1000000)"},
    {"boot\nend-repeat\n", 2, "end-repeat without a repeat"},
    {"repeat 2\nboot\nend-repeat now\n", 3, "end-repeat takes no words"},
    {"repeat 2\nrepeat 3\nboot\nend-repeat\n", 2, "a repeat inside the repeat of line 1"},
    {"repeat 2\nboot\n", 1, "repeat has no end-repeat"},
};

class BadRepeats : public ::testing::TestWithParam<BadRepeat> {};

TEST_P(BadRepeats, AreToldAtTheirLine)
{
    const BadRepeat& c = GetParam();
    Script script = parseScript("t.dvs", c.text);
    // A failed count must stop the test, since errors[0] does not exist in an empty list.
    ASSERT_EQ(script.errors.size(), 1u) << c.text;
    EXPECT_EQ(script.errors[0].place.line, c.line) << c.text;
    EXPECT_EQ(script.errors[0].reason, c.reason) << c.text;
}

INSTANTIATE_TEST_SUITE_P(Lines, BadRepeats, ::testing::ValuesIn(kBadRepeats));

// A repeat left open is found only at the end, yet told in line order with the bad lines after it.
TEST(Repeats, AnOpenRepeatIsToldInLineOrder)
{
    Script script = parseScript("t.dvs", "repeat 2\nboot\njump\n");
    ASSERT_EQ(script.errors.size(), 2u);
    EXPECT_EQ(script.errors[0].place.line, 1);
    EXPECT_EQ(script.errors[0].reason, "repeat has no end-repeat");
    EXPECT_EQ(script.errors[1].place.line, 3);
}

} // namespace
} // namespace cli
