// How an Exec command line comes apart into a program and its arguments.
#include "desktop_entry.h"
#include "exec_line.h"

#include <gtest/gtest.h>

namespace {

using Words = std::vector<std::string>;

struct ExecCase {
    const char* name;
    std::string exec; // as the file holds it, string escapes and all
    std::optional<Words> words;
};

std::ostream& operator<<(std::ostream& out, const ExecCase& c)
{
    return out << c.name;
}

class ExecLines : public testing::TestWithParam<ExecCase> {};

TEST_P(ExecLines, ComeApartAsTheDesktopEntryFormatQuotesThem)
{
    EXPECT_EQ(plat::execWords(plat::unescapedValue(GetParam().exec)), GetParam().words);
}

INSTANTIATE_TEST_SUITE_P(
    Exec, ExecLines,
    testing::Values(
        ExecCase{"BareProgram", "xterm", Words{"xterm"}},
        ExecCase{"ArgumentsAtRunsOfBlanks", "xterm  -fg   red", Words{"xterm", "-fg", "red"}},
        ExecCase{"QuotesKeepBlanks", R"(sh -c "echo a  b")", Words{"sh", "-c", "echo a  b"}},
        ExecCase{"QuotedPartOfAWord", R"(--title="My Term")", Words{"--title=My Term"}},
        ExecCase{"EscapedQuoteInQuotes", R"(echo "say \"hi\"")", Words{"echo", R"(say "hi")"}},
        ExecCase{"DollarAndBacktickInQuotes", R"(sh -c "echo \$HOME \`id\`")",
                 Words{"sh", "-c", "echo $HOME `id`"}},
        // A plain backslash in quotes is \\\\ in the file: \\ for the string, then \\ for Exec.
        ExecCase{"BackslashInQuotes", R"(echo "a\\\\b")", Words{"echo", R"(a\b)"}},
        ExecCase{"OtherBackslashInQuotesStays", R"(echo "a\qb")", Words{"echo", R"(a\qb)"}},
        // The string's escapes come first: an escaped blank still parts words unless quoted.
        ExecCase{"StringEscapes", R"(echo a\sb "c\sd")", Words{"echo", "a", "b", "c d"}},
        ExecCase{"EmptyQuotedArgumentKept", R"(prog "" x)", Words{"prog", "", "x"}},
        ExecCase{"FileCodesDropped", "vim %F", Words{"vim"}},
        ExecCase{"EveryFieldCodeDropped", "app %f %u %U %d %D %n %N %i %c %k %v %m x",
                 Words{"app", "x"}},
        ExecCase{"FieldCodeInsideAWord", "app --open=%u", Words{"app", "--open="}},
        ExecCase{"QuotedFieldCodeAlone", R"(app "%f")", Words{"app"}},
        ExecCase{"PercentSign", "printf 100%%", Words{"printf", "100%"}},
        ExecCase{"PercentSignInQuotes", R"(printf "100%% sure")", Words{"printf", "100% sure"}},
        ExecCase{"UnknownFieldCode", "app %z", std::nullopt},
        ExecCase{"PercentAtTheEnd", "app 5%", std::nullopt},
        ExecCase{"UnterminatedQuote", R"(sh -c "echo)", std::nullopt},
        ExecCase{"Empty", "", std::nullopt}, ExecCase{"BlanksOnly", "   ", std::nullopt},
        ExecCase{"FieldCodesOnly", "%U", std::nullopt},
        ExecCase{"EmptyProgram", R"("" x)", std::nullopt}),
    [](const testing::TestParamInfo<ExecCase>& info) { return info.param.name; });

} // namespace
