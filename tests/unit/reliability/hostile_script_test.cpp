// Script lines of every malformed kind: each is refused before anything runs, with the script's
// name, the line's number and what was wrong with it; the good lines around it are kept.
#include "exit_codes.h"
#include "run_scripts.h"
#include "session_script.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <unistd.h>

namespace reliability {
namespace {

// One row of the table below: a single script line and the exact reason the parser must give for
// it. The test compares the reason whole, so a change to the wording of a message needs the same
// change in its row.
struct BadLine {
    const char* kind;
    // A std::string and not a pointer, because one row holds a NUL: "boot\0"s keeps all five
    // characters, where a plain literal would end at boot.
    std::string line;
    std::string reason;
};

// Lets GoogleTest print a failing case by its kind. It has to stay in the namespace of BadLine,
// where argument-dependent lookup finds it.
std::ostream& operator<<(std::ostream& out, const BadLine& c)
{
    return out << c.kind;
}

using namespace std::string_literals;

// Each row must give exactly one error and no step, and may hold no line feed, which would move
// the later lines the test counts. Several numbers lie just past their limit: 4294967296 is one
// above the highest time, error=32 one above the highest failure code.
const BadLine kBadLines[] = {
    {"an unknown command", "frobnicate", "unknown command 'frobnicate'"},
    {"a command in quotes", "\"boot\"", "unknown command 'boot'"},
    {"expect alone", "expect", "expect needs what to expect, as in: expect no-box"},
    {"an unknown expectation", "expect nothing", "unknown expectation 'nothing'"},
    {"too few words", "move C:\\APPS\\EDIT.EXE 1 2 3",
     "wrong number of words for move; it is written move WINDOW L T R B"},
    {"too many words", "boot now", "wrong number of words for boot; it is written boot"},
    {"a repeating command without its first words", "expect keys Dorvalet",
     "wrong number of words for expect keys; it is written expect keys SECTION KEY ..."},
    {"a coordinate out of 16 bits", "move C:\\APPS\\EDIT.EXE 1 2 3 40000",
     "'40000' is out of range (-32768 to 32767)"},
    {"a number with junk", "wait 12ms", "'12ms' is not a number"},
    {"a negative time", "wait -1", "'-1' is out of range (0 to 4294967295)"},
    {"a time past 32 bits", "wait 4294967296", "'4294967296' is out of range (0 to 4294967295)"},
    {"an exit code past 32 bits", "expect exit C:\\APPS\\EDIT.EXE 99999999999",
     "'99999999999' is out of range (-2147483648 to 2147483647)"},
    {"an unknown button", "answer Maybe",
     "'Maybe' is not a button (Yes, No, OK, Cancel or a command id)"},
    {"a command id past 16 bits", "answer 99999999",
     "the command id '99999999' is out of range (0 to 65535)"},
    {"a short handle", "open 0x12", "'0x12' is not a window handle (0x and four hex digits)"},
    {"a handle that is not hex", "open 0xZZZZ",
     "'0xZZZZ' is not a window handle (0x and four hex digits)"},
    {"a window named by a bare file name", "open EDIT.EXE",
     "'EDIT.EXE' names no window: a WINDOW is a module's full file name (as C:\\APPS\\EDIT.EXE), "
     "a caption in double quotes or a handle 0xNNNN"},
    {"a module that is no full file name", "expect running EDIT.EXE 1",
     "'EDIT.EXE' is not a module's full file name (a drive, a colon and a path, as "
     "C:\\APPS\\EDIT.EXE)"},
    {"a DOS path above the root", "remove C:\\..\\..\\ETC",
     "the DOS path C:\\..\\..\\ETC goes above the root of its drive"},
    {"a DOS path with a character DOS refuses", "program C:\\A<B>.EXE",
     "the DOS path C:\\A<B>.EXE holds the character '<', which DOS refuses in a name"},
    {"a drive that is no letter", "remove 1:\\X.EXE",
     "the DOS path 1:\\X.EXE has no drive letter before its colon"},
    {"an empty DOS path", "start \"\"", "an empty DOS path"},
    {"a program key without a value", "program C:\\APPS\\X.EXE title", "'title' is not key=value"},
    {"an unknown program key", "program C:\\APPS\\X.EXE speed=9",
     "'speed' is not a program key (title, windows, hidden, class-module, single, error, "
     "dos, refuse-end, shell)"},
    {"a program key of the wrong kind", "program C:\\APPS\\X.EXE windows=many",
     "the program key windows: 'many' is not a number"},
    {"a failure code out of range", "program C:\\APPS\\X.EXE error=32",
     "the program key error: '32' is out of range (0 to 31)"},
    {"a program key given twice", "program C:\\APPS\\X.EXE title=a title=b",
     "the program key title is given twice"},
    {"an unknown setting", "setting speed fast",
     "unknown setting 'speed': the settings are windows-version, screen, windows-directory and "
     "dos-path"},
    {"a screen too small", "setting screen 10x10",
     "screen '10x10' is not a screen size: give WIDTHxHEIGHT, 320 to 4096 wide and 200 to 4096 "
     "high, such as 640x480"},
    {"a version without its minor", "setting windows-version 3",
     "windows-version '3' is not a version: give MAJOR.MINOR, a major of 1 to 9 and a minor of 0 "
     "to 99, such as 3.10"},
    {"an unknown state", "expect window C:\\APPS\\EDIT.EXE sideways",
     "'sideways' is not a state (normal, minimized, maximized or hidden)"},
    {"an unknown cursor", "expect cursor hand", "'hand' is not a cursor (wait or arrow)"},
    {"a picture that is neither SVG nor PNG", "picture out.bmp",
     "'out.bmp' is not a picture file name ending in .svg or .png"},
    {"an unterminated quote", "profile-write \"unterminated", "unterminated quote"},
    {"a NUL in a command", "boot\0"s, "unknown command 'boot\0'"s},
    {"binary bytes", "\x80\xff", "unknown command '\x80\xff'"},
    {"a CR alone, which is a blank and no line end", "boot\rwait",
     "wrong number of words for boot; it is written boot"},
};

class MalformedLine : public ::testing::TestWithParam<BadLine> {};

TEST_P(MalformedLine, IsRefusedWithItsPlaceAndReason)
{
    std::string text = "boot\n" + GetParam().line + "\r\n# a comment\nwait 10\n";
    cli::Script script = cli::parseScript("story.dvs", text);
    // An ASSERT, since the next lines index errors[0], which must exist.
    ASSERT_EQ(script.errors.size(), 1u);
    EXPECT_EQ(cli::placeText(script.errors[0].place), "story.dvs:2");
    EXPECT_EQ(script.errors[0].reason, GetParam().reason);
    ASSERT_EQ(script.steps.size(), 2u) << "the good lines around it";
    EXPECT_EQ(script.steps[0].place.line, 1);
    // The refused line and the comment give no step but are still counted, so wait 10 keeps its
    // number 4 although it is the second step.
    EXPECT_EQ(script.steps[1].place.line, 4);
}

INSTANTIATE_TEST_SUITE_P(Kinds, MalformedLine, ::testing::ValuesIn(kBadLines));

// Captures what is written to a standard stream for its lifetime.
class Captured {
  public:
    // Members are initialised in the order they are declared, so text_ must stay above old_: the
    // swap of buffers here needs text_ already built.
    explicit Captured(std::ostream& stream) : stream_(stream), old_(stream.rdbuf(text_.rdbuf())) {}
    // Runs before text_ is destroyed, so the stream never keeps a pointer to a dead buffer, even
    // when an exception ends the scope.
    ~Captured() { stream_.rdbuf(old_); }
    std::string text() const { return text_.str(); }

  private:
    std::ostream& stream_;
    std::ostringstream text_;
    std::streambuf* old_;
};

TEST(MalformedScript, StopsTheRunBeforeAnyOfItsLinesRuns)
{
    // The process id keeps test processes that run at the same time from sharing one file.
    std::filesystem::path script =
        std::filesystem::temp_directory_path() / ("bad-" + std::to_string(::getpid()) + ".dvs");
    std::ofstream(script) << "boot\nstart C:\\APPS\\CALC.EXE\nmove C:\\APPS\\CALC.EXE 1 2 3\n"
                          << "answer Maybe\n";
    cli::RunOptions options;
    options.scripts = {script.string()};
    int status = 0;
    std::string out;
    std::string err;
    {
        Captured capturedOut(std::cout);
        Captured capturedErr(std::cerr);
        status = cli::runScripts(options);
        // Copied out here because both captures end with this block.
        out = capturedOut.text();
        err = capturedErr.text();
    }
    std::filesystem::remove(script);
    EXPECT_EQ(status, cli::kExitBadCall);
    EXPECT_EQ(out, "") << "no step ran";
    EXPECT_NE(err.find(script.string() + ":3: "), std::string::npos) << err;
    EXPECT_NE(err.find(script.string() + ":4: "), std::string::npos) << "every bad line is told";
}

} // namespace
} // namespace reliability
