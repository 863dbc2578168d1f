// The system font's measures: text breaks at line ends and between words, never inside one
// unless the word alone is wider than the line.
#include "text_metrics.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>

namespace {

struct WrapCase {
    std::string name;
    std::string text;
    int width;
    std::vector<std::string> lines;
};

// A case is shown by its name, in test names and in failures.
std::ostream& operator<<(std::ostream& out, const WrapCase& c)
{
    return out << c.name;
}

class TextWrapping : public testing::TestWithParam<WrapCase> {};

TEST_P(TextWrapping, BreaksAtLineEndsAndBetweenWords)
{
    EXPECT_EQ(plat::wrapText(GetParam().text, GetParam().width), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextWrapping,
    testing::Values(
        WrapCase{"Fits", "Save this session?", 400, {"Save this session?"}},
        WrapCase{"EachLineEndEndsALine", "a\rb\nc\r\nd", 400, {"a", "b", "c", "d"}},
        WrapCase{"EmptyLinesStay", "a\n\nb", 400, {"a", "", "b"}},
        WrapCase{"WordsMoveWhole", "aaa bbb ccc", plat::textWidth("aaa bbb"), {"aaa bbb", "ccc"}},
        WrapCase{"OnlyAnOverlongWordIsCut",
                 "x mmmmmmmmmm y",
                 plat::textWidth("mmmm"),
                 {"x", "mmmm", "mmmm", "mm y"}}),
    [](const auto& info) { return info.param.name; });

TEST(TextWidth, GrowsWithTheTextAndTheFontSize)
{
    EXPECT_EQ(plat::textWidth(""), 0);
    EXPECT_LT(plat::textWidth("iiii"), plat::textWidth("MMMM"));
    EXPECT_LT(plat::textWidth("Clock", 11), plat::textWidth("Clock", 13));
    EXPECT_EQ(plat::widestLine({"a", "a wider line", "b"}), plat::textWidth("a wider line"));
}

// The longest texts: a Run box typed full and far beyond, measured whole. The width is the sum
// of the advances scaled once, whatever the length, and one no int holds is the largest int.
TEST(TextWidth, HoldsForTheLongestTexts)
{
    struct Case {
        char character;
        std::size_t count;
        int fontSize;
        int width;
    };
    const Case cases[] = {
        {'i', 2'700, 13, 11'905},
        {'M', 3'000, 13, 39'635},
        {'@', 100'000, 13, 1'546'350},
        {'W', 1'000'000, 13, 14'971'840},
        {'@', 2'000'000, 1000, std::numeric_limits<int>::max()},
        {'@', 2'000'000, std::numeric_limits<int>::max(), std::numeric_limits<int>::max()},
        {'@', 2'000'000, 0, 0},
    };
    for (const Case& c : cases) {
        const std::string text(c.count, c.character);
        EXPECT_EQ(plat::textWidth(text, c.fontSize), c.width)
            << c.count << " x '" << c.character << "' at " << c.fontSize;
    }
    const std::string longest(1'000'000, 'W');
    EXPECT_EQ(plat::widestLine({"short", longest}), plat::textWidth(longest));
}

} // namespace
