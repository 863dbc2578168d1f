/*
 * Checks lexLine, which turns one script line into words, the line's text and an error. A word
 * carries a flag that tells whether quotes took part in it. The text loses its outer blanks and
 * its comment but keeps the inner spacing and the quotes as written. A table covers the good
 * lines, and a separate test the quote left open.
 */
#include "script_lexer.h"

#include <gtest/gtest.h>

namespace cli {
namespace {

struct LexCase {
    const char* line;
    std::vector<Word> words;
    const char* text;
};

std::ostream& operator<<(std::ostream& out, const LexCase& c)
{
    // PrintToString escapes tabs, quotes and the carriage return, so that a failing line can be
    // read in the output.
    return out << ::testing::PrintToString(c.line);
}

class Lexing : public ::testing::TestWithParam<LexCase> {};

TEST_P(Lexing, GivesTheWordsAndTheLineAsWritten)
{
    const LexCase& c = GetParam();
    LexedLine lexed = lexLine(c.line);
    EXPECT_EQ(lexed.error, "");
    EXPECT_EQ(lexed.words, c.words);
    EXPECT_EQ(lexed.text, c.text);
}

// A # opens a comment only outside quotes and at the start of a word, so a#b stays one word.
// Inside quotes a doubled quote stands for one: "a ""b"" c" gives a "b" c. Quotes may open in the
// middle of a word, so title="My Editor" is the single word title=My Editor. An empty pair of
// quotes still makes a word.
INSTANTIATE_TEST_SUITE_P(
    Lines, Lexing,
    ::testing::Values(
        LexCase{"boot", {{"boot", false}}, "boot"},
        LexCase{"  move\tC:\\APPS\\EDIT.EXE  10 -4  ",
                {{"move", false}, {"C:\\APPS\\EDIT.EXE", false}, {"10", false}, {"-4", false}},
                "move\tC:\\APPS\\EDIT.EXE  10 -4"},
        LexCase{"wait   # its restore runs", {{"wait", false}}, "wait"},
        LexCase{"# a whole line of comment", {}, ""}, LexCase{"   ", {}, ""},
        LexCase{"boot\r", {{"boot", false}}, "boot"},
        LexCase{
            "expect box Dorvalet \"Save this session?\"",
            {{"expect", false}, {"box", false}, {"Dorvalet", false}, {"Save this session?", true}},
            "expect box Dorvalet \"Save this session?\""},
        LexCase{"profile-write S K \"\"",
                {{"profile-write", false}, {"S", false}, {"K", false}, {"", true}},
                "profile-write S K \"\""},
        LexCase{"say \"a \"\"b\"\" c\"",
                {{"say", false}, {"a \"b\" c", true}},
                "say \"a \"\"b\"\" c\""},
        LexCase{"say \"# not a comment\" # but this is",
                {{"say", false}, {"# not a comment", true}},
                "say \"# not a comment\""},
        LexCase{"say a#b", {{"say", false}, {"a#b", false}}, "say a#b"},
        LexCase{"program C:\\A.EXE title=\"My Editor\"",
                {{"program", false}, {"C:\\A.EXE", false}, {"title=My Editor", true}},
                "program C:\\A.EXE title=\"My Editor\""}));

TEST(LexingErrors, AnUnterminatedQuoteIsABadLine)
{
    EXPECT_EQ(lexLine("expect box \"Save this").error, "unterminated quote");
    // The two quotes after the a are one escaped quote, not an end, so the word is still open when
    // the line stops.
    EXPECT_EQ(lexLine("say \"a\"\"").error, "unterminated quote");
}

} // namespace
} // namespace cli
