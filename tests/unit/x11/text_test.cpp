/*
 * Checks how window titles in UTF-8 or Latin-1 become code page 1252 bytes. A table of UTF-8
 * inputs runs through cp1252FromUtf8, one test for each row, and shows what is kept, replaced or
 * dropped. Two plain tests then cover the length limit both converters share and the controls of
 * Latin-1.
 */
#include "text.h"

#include <gtest/gtest.h>

namespace x11 {
namespace {

struct TitleCase {
    // Also ends the generated test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    std::string utf8;
    std::string cp1252;
};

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
    for (int i = 0; i < 300; ++i) accents += "\xc3\xa9";
    // The limit counts converted characters: 300 accents are 600 bytes in and 300 out, so
    // kLongestTitle must not exceed 300 here.
    EXPECT_EQ(cp1252FromUtf8(accents), std::string(kLongestTitle, '\xe9'));
}

TEST(Titles, FromLatin1KeepTheirAccentsAndLoseControls)
{
    // Byte 85 is a control in Latin-1 but an ellipsis in code page 1252, so it must not pass
    // through unchanged.
    EXPECT_EQ(cp1252FromLatin1("caf\xe9\x85"), "caf\xe9?");
}

} // namespace
} // namespace x11
