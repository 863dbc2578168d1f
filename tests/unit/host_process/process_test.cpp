// Real host programs started, watched and ended.
#include "host_command.h"
#include "host_process.h"
#include "host_programs.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <pthread.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using plat::HostExit;
using plat::HostLaunch;
using plat::HostProcess;

std::vector<std::string> linesOf(const fs::path& path)
{
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A failed start is recorded as a failure of the test with the reason given, but the test runs on,
// with a HostProcess made from -1.
HostProcess start(const HostLaunch& launch)
{
    plat::HostStart started = plat::startHostProcess(launch);
    if (!started.process) ADD_FAILURE() << started.error;
    return started.process ? std::move(*started.process) : HostProcess(-1);
}

// The script is the argument of -c, so the exit code or signal seen is that of the shell, or of
// the program it replaces itself with through exec.
HostLaunch shell(std::string script, const fs::path& folder = "/")
{
    return HostLaunch{"/bin/sh", {"-c", std::move(script)}, ":99", folder, ""};
}

// Signal 0 delivers nothing and only asks whether the number exists. A zombie still has its
// number, so ESRCH shows that the process was reaped and not merely ended.
bool isGone(pid_t pid)
{
    return ::kill(pid, 0) != 0 && errno == ESRCH;
}

TEST(HostProcesses, TheProgramGetsItsArgumentsDisplayAndFolder)
{
    TempFolder folder;
    fs::path out = folder.path() / "out";
    // Each word goes on a line of its own, so a wrongly split argument shows. The count of DISPLAY
    // lines must be 1: the given display replaces the inherited one instead of standing beside it.
    fs::path program = writeScript(folder, "report", "out='" + out.string() + "'\n" + R"(
for word in "$0" "$@"; do echo "$word"; done > "$out"
env | grep -c '^DISPLAY=' >> "$out"
echo "$DISPLAY" >> "$out"
pwd >> "$out")");
    fs::create_directory(folder.path() / "work");
    ::setenv("DISPLAY", ":0", 1);
    // Two blanks and a tab both separate words, and the program's own word is not among the
    // arguments: -fg, red and C:\DOC.TXT are left.
    plat::HostCommandLine line = plat::splitHostCommandLine("Z:\\REPORT  -fg red\tC:\\DOC.TXT");
    HostProcess process = start({program, line.arguments, ":7", folder.path() / "work", ""});
    HostExit exit = process.wait();
    EXPECT_EQ(exit.exitCode, 0);
    EXPECT_EQ(exit.signal, 0);
    EXPECT_EQ(linesOf(out),
              (std::vector<std::string>{program.string(), "-fg", "red", "C:\\DOC.TXT", "1", ":7",
                                        (folder.path() / "work").string()}));
}

// Each start has its own startup id, and one this process inherited goes to none of them: the
// programs would take their windows for that other start's.
TEST(HostProcesses, TheProgramGetsTheStartupIdOfItsOwnStart)
{
    TempFolder folder;
    ::setenv("DESKTOP_STARTUP_ID", "inherited_TIME1", 1);
    for (const char* id : {"DORVALET1-2_TIME0", ""}) {
        const fs::path out = folder.path() / "id";
        // The shell empties the file before grep runs, so the second round cannot read the id of
        // the first.
        HostLaunch launch = shell("env | grep '^DESKTOP_STARTUP_ID=' > '" + out.string() + "'");
        launch.startupId = id;
        // The shell exits with grep's status: 0 when the variable is there, 1 when an empty id
        // leaves it unset.
        EXPECT_EQ(start(launch).wait().exitCode, *id ? 0 : 1) << id;
        const std::vector<std::string> expected =
            *id ? std::vector<std::string>{std::string("DESKTOP_STARTUP_ID=") + id}
                : std::vector<std::string>{};
        EXPECT_EQ(linesOf(out), expected) << id;
    }
    ::unsetenv("DESKTOP_STARTUP_ID");
}

TEST(HostProcesses, ExitCodesAndSignalsAreTold)
{
    struct Case {
        const char* script;
        int exitCode;
        int signal;
    };
    // In the last case the shell signals itself, and the exit code stays 0 beside the signal.
    for (Case c : {Case{"exit 0", 0, 0}, Case{"exit 3", 3, 0}, Case{"exit 255", 255, 0},
                   Case{"kill -USR1 $$", 0, SIGUSR1}}) {
        HostProcess process = start(shell(c.script));
        HostExit exit = process.wait();
        EXPECT_EQ(exit.exitCode, c.exitCode) << c.script;
        EXPECT_EQ(exit.signal, c.signal) << c.script;
        EXPECT_TRUE(process.exited()) << c.script;
        // Once waited for, the process is reaped and its number may pass to another, so no signal
        // may be sent to it.
        EXPECT_FALSE(process.terminate()) << c.script;
    }
}

TEST(HostProcesses, AProgramThatCannotStartIsTold)
{
    TempFolder folder;
    // First a folder that does not exist, then a program that does not; the error names the
    // program in both.
    for (const HostLaunch& launch :
         {HostLaunch{"/bin/true", {}, ":0", folder.path() / "gone", ""},
          HostLaunch{folder.path() / "missing", {}, ":0", folder.path(), ""}}) {
        plat::HostStart started = plat::startHostProcess(launch);
        EXPECT_FALSE(started.process) << launch.program;
        EXPECT_NE(started.error.find(launch.program.string()), std::string::npos) << started.error;
    }
}

// The machine may ignore or block SIGTERM for itself; its programs get every signal's default.
TEST(HostProcesses, ARunningProgramIsNotWaitedForAndEndsBySigterm)
{
    struct sigaction ignore {
    }, before{};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGTERM, &ignore, &before);
    sigset_t blocked, mask;
    sigemptyset(&blocked);
    sigaddset(&blocked, SIGTERM);
    ::pthread_sigmask(SIG_BLOCK, &blocked, &mask);
    // Ignored and blocked signals outlast fork and exec, so unless the start resets both, sleep
    // would run its 30 seconds despite SIGTERM. With exec, sleep takes over the shell's number and
    // gets the signal itself.
    HostProcess process = start(shell("exec sleep 30"));
    ::pthread_sigmask(SIG_SETMASK, &mask, nullptr);
    ::sigaction(SIGTERM, &before, nullptr);

    EXPECT_EQ(process.exited(), std::nullopt);
    EXPECT_EQ(::getpgid(process.pid()), process.pid()); // a process group of its own
    EXPECT_TRUE(process.terminate());
    EXPECT_EQ(process.wait().signal, SIGTERM);
}

// The machine keeps its threads on one CPU; a program that one of them starts is no thread of
// the machine and runs on every CPU the process was given.
TEST(HostProcesses, AProgramRunsOnEveryCpuOfTheProcessNotOnThatOfItsStarter)
{
    cpu_set_t given, one, its;
    ASSERT_EQ(::sched_getaffinity(0, sizeof given, &given), 0);
    CPU_ZERO(&one);
    CPU_SET(::sched_getcpu(), &one);
    // Only this thread is narrowed, and a child inherits the mask of the thread that forks it.
    ASSERT_EQ(::pthread_setaffinity_np(::pthread_self(), sizeof one, &one), 0);
    HostProcess process = start(shell("exec sleep 30"));
    ::pthread_setaffinity_np(::pthread_self(), sizeof given, &given);

    ASSERT_EQ(::sched_getaffinity(process.pid(), sizeof its, &its), 0);
    EXPECT_TRUE(CPU_EQUAL(&its, &given)) << CPU_COUNT(&its) << " CPUs of " << CPU_COUNT(&given);
    EXPECT_TRUE(process.kill());
}

TEST(HostProcesses, SigkillEndsAProgramThatIgnoresSigterm)
{
    TempFolder folder;
    fs::path ready = folder.path() / "ready";
    // An ignored signal stays ignored across exec. The file is made after the trap, so waiting for
    // it keeps SIGTERM from arriving while it would still end the shell.
    HostProcess process = start(shell("trap '' TERM; : > " + ready.string() + "; exec sleep 30"));
    ASSERT_TRUE(waitForFile(ready));
    EXPECT_TRUE(process.terminate());
    EXPECT_TRUE(process.kill());
    EXPECT_EQ(process.wait().signal, SIGKILL);
}

TEST(HostProcesses, AProgramStillRunningIsKilledAndReapedWhenItsProcessGoes)
{
    pid_t pid = -1;
    {
        HostProcess process = start(shell("exec sleep 30"));
        pid = process.pid();
        HostProcess moved = std::move(process);
        HostProcess assigned = start(shell("exec sleep 30"));
        pid_t replaced = assigned.pid();
        // Assigning over a running process must kill and reap it before returning, while the one
        // moved in runs on.
        assigned = std::move(moved);
        EXPECT_TRUE(isGone(replaced));
        EXPECT_EQ(assigned.exited(), std::nullopt);
    }
    EXPECT_TRUE(isGone(pid));
}

} // namespace
