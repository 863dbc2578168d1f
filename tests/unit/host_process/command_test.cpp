// WinExec's command line and current directory as a host program gets them, and the signals at
// the end of the session.
#include "host_command.h"
#include "host_process.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using plat::CloseSignal;

// Checks the decisions made around a host program without starting one: how a command line splits,
// which folder it starts in, and which signal is due while it closes. Each is a table of inputs
// and expected results. The signal choice is given the time passed and the last signal sent, so
// seconds of waiting are tested at once.
TEST(HostCommandLines, ThePathIsTheFirstWordAndTheTailSplitsByWindowsRules)
{
    struct Case {
        const char* commandLine;
        const char* path;
        std::vector<std::string> arguments;
    };
    for (const Case& c : {
             // The path ends at the first blank, so a line that begins with one has an empty path
             // and its first word becomes an argument. Blanks at the end add no empty argument.
             Case{"Z:\\USR\\BIN\\XCLOCK", "Z:\\USR\\BIN\\XCLOCK", {}},
             Case{"Z:\\USR\\BIN\\XTERM -geometry 80x24",
                  "Z:\\USR\\BIN\\XTERM",
                  {"-geometry", "80x24"}},
             Case{"Z:\\X  a\t\tb \t", "Z:\\X", {"a", "b"}},
             Case{"Z:\\X \"two words\"", "Z:\\X", {"two words"}},
             Case{"Z:\\X C:\\DOC.TXT", "Z:\\X", {"C:\\DOC.TXT"}},
             Case{" Z:\\X a", "", {"Z:\\X", "a"}},
             Case{"", "", {}},
         }) {
        plat::HostCommandLine split = plat::splitHostCommandLine(c.commandLine);
        EXPECT_EQ(split.path, c.path) << c.commandLine;
        EXPECT_EQ(split.arguments, c.arguments) << c.commandLine;
    }
}

TEST(HostFolders, AProgramStartsInTheCurrentFolderOnZElseAtHome)
{
    EXPECT_EQ(plat::hostWorkingDirectory(std::filesystem::path("/usr/share")), "/usr/share");
    EXPECT_EQ(plat::hostWorkingDirectory(std::nullopt), plat::userHomeFolder());
    struct Case {
        const char* homeVariable;
        const char* passwordEntryHome;
        const char* home;
    };
    // HOME counts only when it is an absolute path; null, empty or relative falls back to the
    // password entry, and without that to the root folder.
    for (Case c :
         {Case{"/home/ann", "/home/bob", "/home/ann"}, Case{nullptr, "/home/bob", "/home/bob"},
          Case{"", "/home/bob", "/home/bob"}, Case{"relative", "/home/bob", "/home/bob"},
          Case{nullptr, nullptr, "/"}, Case{"", "", "/"}})
        EXPECT_EQ(plat::chooseHomeFolder(c.homeVariable, c.passwordEntryHome), c.home)
            << (c.homeVariable ? c.homeVariable : "(no HOME)");
}

TEST(HostClosing, SigtermAfterTwoSecondsAndSigkillAfterFive)
{
    struct Case {
        std::chrono::milliseconds sinceAsked;
        bool running;
        // The last signal sent, which keeps a signal from being repeated: at 3000 ms SIGTERM is no
        // longer due once it was sent.
        CloseSignal sent;
        CloseSignal due;
    };
    for (Case c : {
             // Both limits are inclusive. If nothing was sent by 6000 ms, SIGKILL is due directly
             // and SIGTERM is skipped; a program that ended gets neither.
             Case{0ms, true, CloseSignal::None, CloseSignal::None},
             Case{1999ms, true, CloseSignal::None, CloseSignal::None},
             Case{2000ms, true, CloseSignal::None, CloseSignal::Terminate},
             Case{3000ms, true, CloseSignal::Terminate, CloseSignal::None},
             Case{4999ms, true, CloseSignal::Terminate, CloseSignal::None},
             Case{5000ms, true, CloseSignal::Terminate, CloseSignal::Kill},
             Case{6000ms, true, CloseSignal::None, CloseSignal::Kill},
             Case{9000ms, true, CloseSignal::Kill, CloseSignal::None},
             Case{3000ms, false, CloseSignal::None, CloseSignal::None},
             Case{6000ms, false, CloseSignal::Terminate, CloseSignal::None},
         })
        EXPECT_EQ(plat::closeSignalDue(c.sinceAsked, c.running, c.sent), c.due)
            << c.sinceAsked.count() << " ms, " << (c.running ? "running" : "ended");
}

} // namespace
