/*
 * Runs whole argument lists through parseCommandLine and checks either what the CommandLine then
 * holds or the reason for the refusal. The parse helper turns plain words into the argv form the
 * parser takes, with a program name in front. One table pairs good calls with their command and
 * another pairs bad calls with their exact message; the plain tests between them look at options,
 * scripts and folders.
 */
#include "command_line.h"

#include <gtest/gtest.h>

namespace cli {
namespace {

using Command = CommandLine::Command;

// Takes the words by value because argv needs writable characters that live through the call. They
// are gone when it returns, while the tests read the line afterwards, so the line must hold copies
// and no pointers into argv.
std::string parse(std::vector<std::string> words, CommandLine& line)
{
    // The insertion has to come before the pointers are taken: it moves the strings and may
    // reallocate the vector, which would leave argv dangling.
    words.insert(words.begin(), "dorvalet");
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    return parseCommandLine(argv, line);
}

struct CallCase {
    std::vector<std::string> words;
    Command command;
};

// Argument-dependent lookup for a vector of strings searches std and not this namespace, so the
// two printers below find this overload only because it is declared before them.
std::ostream& operator<<(std::ostream& out, const std::vector<std::string>& words)
{
    if (words.empty()) return out << "no words";
    for (std::size_t i = 0; i < words.size(); ++i) out << (i ? " " : "") << words[i];
    return out;
}

std::ostream& operator<<(std::ostream& out, const CallCase& c)
{
    return out << c.words;
}

class GoodCalls : public ::testing::TestWithParam<CallCase> {};

TEST_P(GoodCalls, NameTheirCommand)
{
    CommandLine line;
    // A good call is one with an empty reason; the command is compared as well because an empty
    // reason alone would not show which one was recognised.
    EXPECT_EQ(parse(GetParam().words, line), "");
    EXPECT_EQ(line.command, GetParam().command);
}

// Help wins over the check of a command's own words: run with --help is accepted, although run
// without a script is refused in the table of bad calls.
INSTANTIATE_TEST_SUITE_P(
    Calls, GoodCalls,
    ::testing::Values(CallCase{{"--help"}, Command::Help}, CallCase{{"-h"}, Command::Help},
                      CallCase{{"--version"}, Command::Version},
                      CallCase{{"run", "--help"}, Command::Help}, CallCase{{"demo"}, Command::Demo},
                      CallCase{{"shell"}, Command::Shell}, CallCase{{"init", "w"}, Command::Init},
                      CallCase{{"run", "a.dvs"}, Command::Run}));

TEST(Calls, RunTakesItsWorldAndItsScriptsInAnyOrder)
{
    CommandLine line;
    // The option may stand between the scripts, whose own order must survive because they are
    // compared as a list.
    ASSERT_EQ(parse({"run", "a.dvs", "--world", "w", "b.dvs"}, line), "");
    EXPECT_EQ(line.run.world, std::filesystem::path("w"));
    EXPECT_EQ(line.run.scripts, (std::vector<std::string>{"a.dvs", "b.dvs"}));
    // The same line object is used again, so the scripts of the first call must be replaced and
    // not added to. The double dash ends the options, which lets --odd.dvs count as a script.
    ASSERT_EQ(parse({"run", "--world=v", "--", "--odd.dvs"}, line), "");
    EXPECT_EQ(line.run.world, std::filesystem::path("v"));
    EXPECT_EQ(line.run.scripts, std::vector<std::string>{"--odd.dvs"});
}

TEST(Calls, ShellAndDemoTakeTheirFolders)
{
    CommandLine line;
    ASSERT_EQ(parse({"shell", "--world", "w"}, line), "");
    EXPECT_EQ(line.shell.world, std::filesystem::path("w"));
    ASSERT_EQ(parse({"demo", "--keep", "k"}, line), "");
    EXPECT_EQ(line.demo.keep, std::filesystem::path("k"));
}

TEST(Calls, X11TakesItsDisplayWorldSizeAndScripts)
{
    CommandLine line;
    ASSERT_EQ(parse({"x11", "--display", ":7", "--size", "800x600", "--world", "w", "a.dvs"}, line),
              "");
    EXPECT_EQ(line.command, CommandLine::Command::X11);
    EXPECT_EQ(line.x11.display, ":7");
    EXPECT_EQ(line.x11.width, 800);
    EXPECT_EQ(line.x11.height, 600);
    EXPECT_EQ(line.x11.world, std::filesystem::path("w"));
    EXPECT_EQ(line.x11.scripts, std::vector<std::string>{"a.dvs"});
    EXPECT_FALSE(line.x11.end);
    // A fresh object, so that the display read below cannot be left over from the first call.
    CommandLine end;
    // Directly after x11 the word end sets a flag instead of being taken as a script.
    ASSERT_EQ(parse({"x11", "end", "--display", ":7"}, end), "");
    EXPECT_TRUE(end.x11.end);
    EXPECT_EQ(end.x11.display, ":7");
}

struct BadCall {
    std::vector<std::string> words;
    const char* reason;
};

std::ostream& operator<<(std::ostream& out, const BadCall& c)
{
    return out << c.words;
}

class BadCalls : public ::testing::TestWithParam<BadCall> {};

TEST_P(BadCalls, AreRefusedWithTheirReason)
{
    CommandLine line;
    // The whole message is compared, so a change of wording in the parser has to be repeated in
    // the table. What the line holds after a refusal is not looked at.
    EXPECT_EQ(parse(GetParam().words, line), GetParam().reason);
}

// Options belong to their command: --keep is good for demo but unknown to run, and --world is good
// for run but unknown to init. After x11 end, --world gives the usage text instead. A size fails
// both when a part is missing, as in 640, and when a side is below 200, as in 100x100.
INSTANTIATE_TEST_SUITE_P(
    Calls, BadCalls,
    ::testing::Values(
        BadCall{{}, "a command is needed: demo, run, shell, init or x11"},
        BadCall{{"play"}, "unknown command 'play' (demo, run, shell, init or x11)"},
        BadCall{{"--frob"}, "unknown option --frob"}, BadCall{{"-x", "run"}, "unknown option -x"},
        BadCall{{"run"},
                "wrong arguments for run; it is written dorvalet run [--world DIR] SCRIPT..."},
        BadCall{{"run", "--world"}, "the option --world needs a value"},
        BadCall{{"run", "--keep", "k", "a.dvs"}, "unknown option --keep"},
        BadCall{{"shell", "extra"},
                "wrong arguments for shell; it is written dorvalet shell [--world DIR]"},
        BadCall{{"demo", "extra"},
                "wrong arguments for demo; it is written dorvalet demo [--keep DIR]"},
        BadCall{{"init"}, "wrong arguments for init; it is written dorvalet init DIR"},
        BadCall{{"init", "a", "b"}, "wrong arguments for init; it is written dorvalet init DIR"},
        BadCall{{"init", "--world", "w", "a"}, "unknown option --world"},
        BadCall{{"demo", "--keep"}, "the option --keep needs a value"},
        BadCall{{"x11", "--size", "640"},
                "'640' is not a screen size: give WIDTHxHEIGHT, each 200 to 4096, such as 800x600"},
        BadCall{{"x11", "--size", "100x100"},
                "'100x100' is not a screen size: give WIDTHxHEIGHT, each 200 to 4096, such as "
                "800x600"},
        BadCall{{"x11", "--display"}, "the option --display needs a value"},
        BadCall{{"x11", "end", "now"},
                "wrong arguments for x11 end; it is written dorvalet x11 end [--display :N]"},
        BadCall{{"x11", "end", "--world", "w"},
                "wrong arguments for x11 end; it is written dorvalet x11 end [--display :N]"}));

} // namespace
} // namespace cli
