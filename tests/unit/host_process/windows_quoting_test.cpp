// Arguments quoted into one Windows command line, so that a Windows C runtime gets them back.
#include "windows_quoting.h"

#include <gtest/gtest.h>

namespace {

// Each case pairs a raw argument with the exact text expected on the command line, and a last test
// joins several arguments into one line. Quotes appear only round an empty argument or one that
// holds a blank, a tab or a quote. Backslashes are doubled only where a quote follows them.
struct QuotingCase {
    const char* name;
    std::string argument;
    std::string quoted;
};

std::ostream& operator<<(std::ostream& out, const QuotingCase& c)
{
    return out << c.name;
}

class WindowsArguments : public testing::TestWithParam<QuotingCase> {};

TEST_P(WindowsArguments, AreQuotedOnlyWhereTheyMustBe)
{
    EXPECT_EQ(plat::quotedWindowsArgument(GetParam().argument), GetParam().quoted);
}

INSTANTIATE_TEST_SUITE_P(
    Quoting, WindowsArguments,
    testing::Values(
        QuotingCase{"Plain", "-e", "-e"},
        QuotingCase{"DosPathKeepsItsBackslashes", R"(Z:\USR\BIN\XTERM)", R"(Z:\USR\BIN\XTERM)"},
        QuotingCase{"Empty", "", R"("")"}, QuotingCase{"Blank", "a b", R"("a b")"},
        QuotingCase{"Tab", "a\tb", "\"a\tb\""},
        QuotingCase{"Quote", R"(say "hi")", R"("say \"hi\"")"},
        QuotingCase{"BackslashesBeforeAQuoteDoubled", R"(a\"b)", R"("a\\\"b")"},
        QuotingCase{"BackslashesInsideStaySingle", R"(C:\MY DIR\X)", R"("C:\MY DIR\X")"},
        QuotingCase{"TrailingBackslashesDoubledBeforeTheClosingQuote", R"(C:\MY DIR\)",
                    R"("C:\MY DIR\\")"},
        QuotingCase{"TrailingBackslashWithoutQuotesStays", R"(C:\)", R"(C:\)"}),
    [](const testing::TestParamInfo<QuotingCase>& info) { return info.param.name; });

TEST(WindowsCommandLines, JoinTheQuotedArgumentsWithBlanks)
{
    // Only "my file" holds a blank, so only it is quoted.
    EXPECT_EQ(plat::windowsCommandLine({R"(Z:\USR\BIN\XTERM)", "-e", "/usr/bin/vim", "my file"}),
              R"(Z:\USR\BIN\XTERM -e /usr/bin/vim "my file")");
}

} // namespace
