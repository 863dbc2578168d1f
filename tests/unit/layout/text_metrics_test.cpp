// The system font's measures: text breaks at line ends and between words, never inside one
// unless the word alone is wider than the line.
#include "text_metrics.h"

#include <gtest/gtest.h>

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

} // namespace
