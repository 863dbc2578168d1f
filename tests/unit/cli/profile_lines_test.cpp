/*
 * Checks profileLines on small profile texts: without a section name it gives the whole text split
 * into lines, with a name it gives the header and lines of the matching section, and an unknown
 * name gives an empty list.
 */
#include "profile_lines.h"

#include <gtest/gtest.h>

namespace cli {
namespace {

// Two headers differ only in case, so a lookup has to choose between them, and the last line has
// no line end, yet counts as the seventh.
constexpr std::string_view winIni = "[windows]\r\n"
                                    "load=\r\n"
                                    "[Dorvalet]\r\n"
                                    "Autosave=0\r\n"
                                    "[dorvalet]\r\n"
                                    "Autosave=1\r\n"
                                    "; the end";

TEST(PrintingTheProfile, ShowsTheWholeFileLineByLine)
{
    std::vector<std::string> lines = profileLines(winIni, std::nullopt);
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], "[windows]");
    EXPECT_EQ(lines[6], "; the end");
}

TEST(PrintingTheProfile, ShowsTheFirstSectionOfTheNameWhateverTheCase)
{
    EXPECT_EQ(profileLines(winIni, "DORVALET"),
              (std::vector<std::string>{"[Dorvalet]", "Autosave=0"}));
}

TEST(PrintingTheProfile, TakesAnyLineEndAndBlanksAroundTheHeader)
{
    // A lone CR and a lone LF both end a line here. The blank line before [T] still belongs to
    // section S, hence the empty string at the end.
    EXPECT_EQ(profileLines("a=1\r  [ S ]  \rk=v\n\n[T]\nx=y", "s"),
              (std::vector<std::string>{"  [ S ]  ", "k=v", ""}));
}

TEST(PrintingTheProfile, ShowsNothingOfAMissingSection)
{
    EXPECT_TRUE(profileLines(winIni, "Desktop").empty());
}

} // namespace
} // namespace cli
