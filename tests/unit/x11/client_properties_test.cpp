/*
 * Checks how the text and icon properties of an X client become what the machine can show: a title
 * in its one-byte character set and a 32 x 32 icon. Two tables of cases drive one parameterised
 * test each, and each case carries the raw property, the expected result and the name its test
 * runs under. Plain tests cover the length limit and the Latin-1 route. The functions square and
 * joined build the word lists of the icon cases, so a case states just sides and colours. No state
 * is shared between tests.
 */
#include "client_properties.h"

#include <gtest/gtest.h>

namespace x11 {
namespace {

struct TitleCase {
    const char* name;
    std::string utf8;
    std::string cp1252;
};

// GoogleTest prints a failing parameter through this operator; without it the report would show
// the struct's raw bytes.
std::ostream& operator<<(std::ostream& out, const TitleCase& c)
{
    return out << c.name;
}

class TitlesFromUtf8 : public testing::TestWithParam<TitleCase> {};

TEST_P(TitlesFromUtf8, BecomeTheMachinesCharacterSet)
{
    EXPECT_EQ(cp1252FromUtf8(GetParam().utf8), GetParam().cp1252);
}

INSTANTIATE_TEST_SUITE_P(
    Titles, TitlesFromUtf8,
    testing::Values(TitleCase{"Ascii", "xterm", "xterm"},
                    TitleCase{"Latin1", "caf\xc3\xa9", "caf\xe9"},
                    TitleCase{"EuroSignOfTheHighRow", "\xe2\x82\xac 5", "\x80 5"},
                    TitleCase{"CharacterItLacks", "\xe6\x97\xa5 day", "? day"},
                    TitleCase{"BytesThatAreNoUtf8", "bad \xff\xfe!",
                              "bad ?"
                              "?!"},
                    TitleCase{"CutSequence", "end \xc3", "end ?"},
                    TitleCase{"ControlsLeftOut", "a\tb\nc", "abc"},
                    TitleCase{"FourByteCharacter", "\xf0\x9f\x98\x80!", "?!"},
                    TitleCase{"HighestCharacter", "\xf4\x8f\xbf\xbf!", "?!"},
                    TitleCase{"ShortestTwoByteForm", "\xc2\x80|\xc2\xa9", "?|\xa9"},
                    TitleCase{"OverlongLetter", "\xc1\x81", "??"},
                    TitleCase{"OverlongSlash",
                              "a\xc0\xaf"
                              "b",
                              "a??b"},
                    TitleCase{"OverlongNul",
                              "a\xc0\x80"
                              "b",
                              "a??b"},
                    TitleCase{"OverlongThreeBytes", "\xe0\x80\xaf.", "???."},
                    TitleCase{"OverlongFourBytes", "\xf0\x80\x80\xaf.", "????."},
                    TitleCase{"OverlongOfTheHighRow", "\xe0\x82\xac", "???"},
                    TitleCase{"LowSurrogate", "\xed\xb0\x80x", "???x"},
                    TitleCase{"HighSurrogate", "\xed\xa0\x80x", "???x"},
                    TitleCase{"LastBeforeSurrogates", "\xed\x9f\xbf", "?"},
                    TitleCase{"FirstAfterSurrogates", "\xee\x80\x80", "?"},
                    TitleCase{"BeyondTheLastCharacter",
                              "\xf4\x90\x80\x80"
                              "z",
                              "????z"},
                    TitleCase{"LeadOfNoCharacter",
                              "\xf7\xbf\xbf\xbf"
                              "z",
                              "????z"}),
    [](const testing::TestParamInfo<TitleCase>& info) { return info.param.name; });

TEST(Titles, AreCutAtTheLongestCaption)
{
    const std::string longTitle(10240, 'x');
    EXPECT_EQ(cp1252FromUtf8(longTitle).size(), kLongestTitle);
    EXPECT_EQ(cp1252FromLatin1(longTitle).size(), kLongestTitle);
    // A character of several bytes is cut whole, never in its middle.
    std::string accents;
    // That makes 600 bytes for 300 characters. The result must still be kLongestTitle letters
    // long, so the limit counts characters written, not bytes read.
    for (int i = 0; i < 300; ++i) accents += "\xc3\xa9";
    EXPECT_EQ(cp1252FromUtf8(accents), std::string(kLongestTitle, '\xe9'));
}

TEST(Titles, FromLatin1KeepTheirAccentsAndLoseControls)
{
    // Byte 0x85 is a control in Latin-1 but a printable character in cp1252, so copying it
    // unchanged would show something the client never wrote. It becomes a question mark, as U+0080
    // does on the UTF-8 route.
    EXPECT_EQ(cp1252FromLatin1("caf\xe9\x85"), "caf\xe9?");
}

// _NET_WM_ICON's words for one square image of that side, every pixel that colour.
std::vector<uint32_t> square(uint32_t side, uint32_t pixel)
{
    // Braces make this a list of two words, width and height; parentheses would make it side
    // copies of side.
    std::vector<uint32_t> words{side, side};
    words.insert(words.end(), std::size_t(side) * side, pixel);
    return words;
}

// Images follow each other with no separator, so a reader finds the next one from the size words
// alone: a 16 x 16 image takes 2 + 256 words.
std::vector<uint32_t> joined(std::initializer_list<std::vector<uint32_t>> images)
{
    std::vector<uint32_t> words;
    for (const std::vector<uint32_t>& image : images)
        words.insert(words.end(), image.begin(), image.end());
    return words;
}

struct IconCase {
    const char* name;
    std::vector<uint32_t> words;
    std::optional<uint32_t> pixel; // every pixel of the icon; nullopt: no icon
};

std::ostream& operator<<(std::ostream& out, const IconCase& c)
{
    return out << c.name;
}

class ClientIcons : public testing::TestWithParam<IconCase> {};

TEST_P(ClientIcons, TakeTheSmallestImageAtLeast32)
{
    const IconCase& c = GetParam();
    const std::optional<plat::IconImage> icon = iconFromWords(c.words);
    ASSERT_EQ(icon.has_value(), c.pixel.has_value());
    // The assertion above has settled that both sides agree, so a case without an icon ends here,
    // before either optional is dereferenced.
    if (!icon) return;
    EXPECT_EQ(icon->width, 32);
    EXPECT_EQ(icon->height, 32);
    // Each source image has a single colour, so scaling cannot blend in another one, and the exact
    // comparison shows which image was chosen.
    EXPECT_EQ(icon->pixels, std::vector<uint32_t>(32 * 32, *c.pixel));
}

constexpr uint32_t kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF;

// With sides 16, 48 and 32 on offer the 32 wins, though it comes last; with 16 and 24 the larger
// wins. The broken image claims 64 x 64 pixels but brings one, and the good image before it still
// counts. Transparency ends up all or nothing: alpha 0x80 becomes 0xFF with the colour kept, while
// 0x7F turns the whole pixel into 0.
INSTANTIATE_TEST_SUITE_P(
    Images, ClientIcons,
    testing::Values(
        IconCase{"None", {}, std::nullopt}, IconCase{"OnlyASize", {16, 16}, std::nullopt},
        IconCase{"TooFewPixels", {4, 4, kRed, kRed}, std::nullopt},
        IconCase{"ZeroWide", {0, 4}, std::nullopt},
        IconCase{"OneSmallScaledUp", square(16, kRed), kRed},
        IconCase{"TheSmallestAtLeast32",
                 joined({square(16, kRed), square(48, kGreen), square(32, kBlue)}), kBlue},
        IconCase{"TheLargestWhenAllAreSmaller", joined({square(16, kRed), square(24, kGreen)}),
                 kGreen},
        IconCase{"ABrokenImageAfterAGoodOne", joined({square(40, kGreen), {64, 64, kRed}}), kGreen},
        IconCase{"HalfTransparentBecomesOpaque", square(32, 0x80123456), 0xFF123456},
        IconCase{"MostlyTransparentBecomesClear", square(32, 0x7F123456), 0}),
    [](const testing::TestParamInfo<IconCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace x11
