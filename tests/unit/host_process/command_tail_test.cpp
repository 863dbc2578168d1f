// A host program's arguments through Windows' quoting rules, both ways: joined into a command
// tail and split back, byte for byte; and what cannot be written.
#include "command_tail.h"
#include "process_facts.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

using Arguments = std::vector<std::string>;

struct TailCase {
    Arguments arguments; // UTF-8
    const char* tail;    // Windows-1252
};

TEST(CommandTails, ArgumentsJoinByWindowsRulesAndSplitBackTheSame)
{
    for (const TailCase& c : {
             TailCase{{}, ""},
             TailCase{{"notes.txt"}, "notes.txt"},
             TailCase{{"-T", "two words", "-e", "top"}, "-T \"two words\" -e top"},
             TailCase{{"a\tb"}, "\"a\tb\""},
             TailCase{{""}, "\"\""},
             TailCase{{"", "x", ""}, "\"\" x \"\""},
             TailCase{{"say \"hi\""}, "\"say \\\"hi\\\"\""},
             TailCase{{"\""}, "\"\\\"\""},
             TailCase{{"C:\\DIR\\"}, "C:\\DIR\\"},
             TailCase{{"C:\\MY DIR\\"}, "\"C:\\MY DIR\\\\\""},
             TailCase{{"a\\\\\"b"}, "\"a\\\\\\\\\\\"b\""},
             TailCase{{"\\\\server\\share"}, "\\\\server\\share"},
             TailCase{{"caf\xC3\xA9",
                       "\xE2\x82\xAC"
                       "5",
                       "\xC5\x93uvre"},
                      "caf\xE9 \x80"
                      "5 \x9Cuvre"},
             TailCase{{"notes/a file.txt"}, "\"notes/a file.txt\""},
         }) {
        std::optional<std::string> tail = plat::joinCommandTail(c.arguments);
        ASSERT_TRUE(tail) << c.tail;
        EXPECT_EQ(*tail, c.tail);
        EXPECT_EQ(plat::splitCommandTail(*tail), c.arguments) << c.tail;
    }
}

TEST(CommandTails, SplittingReadsWhatPeopleWriteAsWindowsDoes)
{
    struct Case {
        const char* tail;
        Arguments arguments;
    };
    for (const Case& c : {
             Case{"  a   b\t\tc  ", {"a", "b", "c"}},
             Case{"a\"b c\"d", {"ab cd"}},
             Case{"\"unterminated quote", {"unterminated quote"}},
             Case{"\"a \"\"quoted\"\" word\"", {"a \"quoted\" word"}},
             Case{"a\\\\b\\", {"a\\\\b\\"}},
             Case{"\\\\\"x", {"\\x"}},
             Case{"\\\\\\\"x", {"\\\"x"}},
             Case{"\x81", {"\xC2\x81"}},
         }) {
        EXPECT_EQ(plat::splitCommandTail(c.tail), c.arguments) << c.tail;
    }
}

TEST(CommandTails, AnArgumentThatCannotBeWrittenLeavesTheWholeTailOut)
{
    for (const Arguments& arguments : {
             Arguments{"fine", "two\nlines"}, Arguments{"carriage\rreturn"}, Arguments{"\x1B[0m"},
             Arguments{"\xE6\x97\xA5\xE6\x9C\xAC"}, // a character Windows-1252 lacks
             Arguments{"latin1 caf\xE9"},           // a byte that is not UTF-8
             Arguments{"\xC3"},                     // UTF-8 cut short
             Arguments{"\xC0\xAF"},                 // an overlong form
             Arguments{"\xC2\x81"},                 // a code point Windows-1252 leaves out
         }) {
        EXPECT_FALSE(plat::joinCommandTail(arguments)) << arguments.back();
    }
}

// A "#!" script is recorded as itself: the kernel runs its interpreter with the script's path
// among the arguments, and the arguments after the script are the script's own.
class ScriptPrograms : public ::testing::Test {
  protected:
    void SetUp() override
    {
        folder_ = std::filesystem::temp_directory_path() /
                  ("dorvalet-scripts-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::filesystem::path script(const char* name, const char* firstLine)
    {
        std::ofstream(folder_ / name) << firstLine << "\necho hello\n";
        return folder_ / name;
    }

    std::filesystem::path folder_;
};

TEST_F(ScriptPrograms, AScriptIsTheProgramAndItsInterpreterIsNot)
{
    const std::filesystem::path sh = std::filesystem::canonical("/bin/sh");
    const std::filesystem::path plain = script("plain.sh", "#!/bin/sh");
    const std::filesystem::path withArgument = script("flag.sh", "#!/bin/sh -e");
    const std::filesystem::path viaEnv = script("env.sh", "#!/usr/bin/env sh");
    const std::filesystem::path notAScript = folder_ / "data.txt";
    std::ofstream(notAScript) << "plain text\n";

    plat::ProcessProgram found =
        plat::programOf(sh, {"/bin/sh", plain.string(), "a b", "c"}, "/", "");
    EXPECT_EQ(found.program, plain);
    EXPECT_EQ(found.arguments, (Arguments{"a b", "c"}));

    found = plat::programOf(sh, {"/bin/sh", "-e", withArgument.string(), "x"}, "/", "");
    EXPECT_EQ(found.program, withArgument);
    EXPECT_EQ(found.arguments, (Arguments{"x"}));

    found = plat::programOf(sh, {"sh", "./env.sh"}, folder_, "");
    EXPECT_EQ(found.program, viaEnv);
    EXPECT_TRUE(found.arguments.empty());

    // A shell given a script to read, or a file that is no script, runs as itself, under the
    // name it was started by.
    found = plat::programOf(sh, {"/bin/sh", "-c", "echo hi"}, "/", "");
    EXPECT_EQ(found.program, "/bin/sh");
    EXPECT_EQ(found.arguments, (Arguments{"-c", "echo hi"}));
    found = plat::programOf(sh, {"/bin/sh", notAScript.string()}, "/", "");
    EXPECT_EQ(found.program, "/bin/sh");
    // A script whose interpreter is another program is no script of this one.
    found = plat::programOf("/usr/bin/xterm", {"xterm", plain.string()}, "/", "/usr/bin");
    EXPECT_EQ(found.program, "/usr/bin/xterm");
}

// A program is known by the name it was started by, a link to it kept as the link, wherever
// that name names the very file the process runs.
TEST_F(ScriptPrograms, AProgramKeepsTheNameItWasStartedBy)
{
    const std::filesystem::path bin = folder_ / "bin";
    const std::filesystem::path other = folder_ / "other";
    std::filesystem::create_directories(bin);
    std::filesystem::create_directories(other);
    const std::filesystem::path real = bin / "vim.gtk3";
    std::ofstream(real) << "\x7f"
                           "ELF\n";
    std::filesystem::permissions(real, std::filesystem::perms::owner_all);
    std::filesystem::create_symlink(real, bin / "gvim");
    std::filesystem::create_symlink(real, other / "gvim");
    std::ofstream(other / "plain") << "\x7f"
                                      "ELF\n";
    std::filesystem::permissions(other / "plain", std::filesystem::perms::owner_all);
    const std::string path = other.string() + "::" + bin.string();
    struct Case {
        const char* name;
        std::string first;
        std::string searchPath;
        std::filesystem::path expected;
    } cases[] = {
        {"a bare name on the path", "gvim", bin.string(), bin / "gvim"},
        {"the first folder that holds it", "gvim", path, other / "gvim"},
        {"a path", (bin / "gvim").string(), "", bin / "gvim"},
        {"a path from the working folder", "./bin/gvim", "", bin / "gvim"},
        {"the executable's own name", "vim.gtk3", bin.string(), real},
        {"a name the path lacks", "gvim", "/nowhere", real},
        {"a name of another program", "plain", path, real},
        {"a name it gave itself", "-vim", path, real},
        {"no name", "", path, real},
    };
    for (const Case& c : cases)
        EXPECT_EQ(plat::startedName(real, c.first, folder_, c.searchPath), c.expected) << c.name;
    EXPECT_EQ(plat::programOf(real, {"gvim", "notes.txt"}, folder_, bin.string()).program,
              bin / "gvim");
}

TEST(ProcessFacts, ThisProcessIsReadFromProc)
{
    plat::ProcessProgram self = plat::processProgram(::getpid());
    EXPECT_EQ(self.program, std::filesystem::read_symlink("/proc/self/exe"));
    EXPECT_EQ(plat::processFolder(::getpid()), std::filesystem::current_path());
    EXPECT_TRUE(plat::processProgram(0).program.empty());
    EXPECT_FALSE(plat::processFolder(-1));
}

} // namespace
