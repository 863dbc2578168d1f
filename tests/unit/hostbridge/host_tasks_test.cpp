// Host programs as tasks, without a display: the windows a display would report are handed to
// the machine as it would hand them. A window's process is the server's number only once the
// host proves it, and a window of an unproven client joins no program; a window of the same
// connection is of the same program; the task of a program started outside the machine ends
// with its last window, and a machine with no handle left refuses what needs one instead of
// hanging.
#include "core/machine_fixture.h"

#include "host_process/host_programs.h"
#include "process_proof.h"

#include <unistd.h>

#include <chrono>
#include <thread>

namespace plat::test {
namespace {

HostWindowInfo windowOf(uint32_t client, int pid, const char* executable, uint64_t connection = 0)
{
    HostWindowInfo info;
    info.client = client;
    info.pid = pid;
    info.connection = connection;
    info.executable = executable;
    info.title = "outside";
    info.clientPosition = ScreenPoint{14, 33};
    info.clientWidth = 100;
    info.clientHeight = 80;
    return info;
}

class HostTasks : public MachineTest {
  protected:
    Machine& bootWithHostDrive()
    {
        Machine& m = boot();
        MachineSettings settings;
        settings.hostDriveZ = true;
        m.setSettings(settings);
        m.boot();
        return m;
    }
};

constexpr const char* kEnv = "/usr/bin/env";
constexpr const char* kEnvModule = "Z:\\USR\\BIN\\ENV";
constexpr const char* kYes = "/usr/bin/yes";
constexpr const char* kYesModule = "Z:\\USR\\BIN\\YES";

TEST_F(HostTasks, AnOutsideProgramsTaskEndsWithItsLastWindow)
{
    Machine& m = bootWithHostDrive();
    LiveChild program;
    ASSERT_GT(program.pid(), 0);
    ASSERT_NE(m.adoptHostWindow(windowOf(1, program.pid(), kEnv)), 0);
    ASSERT_NE(m.adoptHostWindow(windowOf(2, program.pid(), kEnv)), 0);
    EXPECT_EQ(m.module(kEnvModule).running, 1) << "two windows of one process are one task";
    EXPECT_EQ(windowsOf(kEnvModule).size(), 2u);

    m.hostWindowGone(1);
    EXPECT_EQ(m.module(kEnvModule).running, 1);
    m.hostWindowGone(2);
    EXPECT_EQ(m.module(kEnvModule).running, 0);
    EXPECT_TRUE(windowsOf(kEnvModule).empty());
    EXPECT_NE(std::find(transcript.begin(), transcript.end(),
                        std::string("ended ") + kEnvModule + ", exit code 0"),
              transcript.end());
}

// A window of a program that runs, and then another window whose claim is judged: joined to
// the program only when the claim is proved, or when the server says it is of the same
// connection. An unproven window is an outside client of its own, whose module has no file
// name, so that nothing records it or starts a program for it.
TEST_F(HostTasks, OnlyAProvenProcessOrTheSameConnectionJoinsAProgram)
{
    LiveChild gone;
    const int goneNumber = gone.pid();
    gone.end();
    const uint64_t beforeTheProgram = bootClockNow();
    std::this_thread::sleep_for(std::chrono::milliseconds(50)); // a few of /proc's clock ticks
    LiveChild program;
    ASSERT_GT(program.pid(), 0);
    struct Case {
        const char* what;
        int pid;
        uint64_t connectionSince;
        uint64_t connection;
        bool joins;
    };
    const Case cases[] = {
        {"the same process, proved", program.pid(), 0, 0, true},
        {"the same connection, whatever the server's number", 0, 0, 7, true},
        {"a number whose process started after the connection's first window", program.pid(),
         beforeTheProgram, 0, false},
        {"a process that has gone", goneNumber, 0, 0, false},
        {"no number: another machine, or a connection over the network", 0, 0, 0, false},
        {"another connection without a number", 0, 0, 8, false},
    };
    Machine& m = bootWithHostDrive();
    ASSERT_NE(m.adoptHostWindow(windowOf(1, program.pid(), kEnv, 7)), 0);
    uint32_t client = 1;
    for (const Case& c : cases) {
        const std::size_t before = windowsOf(kEnvModule).size();
        HostWindowInfo claim = windowOf(++client, c.pid, kYes, c.connection);
        claim.connectionSince = c.connectionSince;
        transcript.clear();
        ASSERT_NE(m.adoptHostWindow(claim), 0) << c.what;
        EXPECT_EQ(m.module(kEnvModule).running, 1) << c.what;
        EXPECT_EQ(windowsOf(kEnvModule).size(), before + (c.joins ? 1 : 0)) << c.what;
        // The program the window says it runs counts only for a proven process of its own.
        EXPECT_TRUE(windowsOf(kYesModule).empty()) << c.what;
        const bool outside =
            std::find(transcript.begin(), transcript.end(),
                      std::string("a host program came: (no file name)")) != transcript.end();
        EXPECT_EQ(outside, !c.joins) << c.what;
    }
}

TEST_F(HostTasks, AWindowThatOutlivesItsProcessKeepsItsProgramUntilItGoes)
{
    Machine& m = bootWithHostDrive();
    LiveChild program;
    ASSERT_GT(program.pid(), 0);
    ASSERT_NE(m.adoptHostWindow(windowOf(1, program.pid(), kEnv)), 0);
    program.end();
    // The machine hears of the ends of its programs, and a window of another program comes.
    m.serviceHostPrograms();
    ASSERT_NE(m.adoptHostWindow(windowOf(2, ::getpid(), kYes)), 0);
    EXPECT_EQ(windowsOf(kEnvModule).size(), 1u);
    EXPECT_EQ(m.module(kEnvModule).running, 1);
    m.hostWindowGone(1);
    EXPECT_EQ(m.module(kEnvModule).running, 0);
    EXPECT_TRUE(windowsOf(kEnvModule).empty());
}

TEST_F(HostTasks, ManyShortOutsideProgramsLeaveNoTaskBehind)
{
    Machine& m = bootWithHostDrive();
    for (uint32_t client = 1; client <= 200; ++client) {
        LiveChild program;
        ASSERT_GT(program.pid(), 0);
        ASSERT_NE(m.adoptHostWindow(windowOf(client, program.pid(), kEnv)), 0);
        program.end();
        m.hostWindowGone(client);
    }
    EXPECT_EQ(m.module(kEnvModule).running, 0);
    EXPECT_EQ(m.module(kEnvModule).started, 200);
    EXPECT_TRUE(windowsOf(kEnvModule).empty());
}

// A flood of host windows stops short of the handles kept for the machine's own: Program
// Manager still starts, and the machine says so once. An outside client shows no more than its
// bound of windows, said once for it; a window that goes frees room for the next.
TEST_F(HostTasks, AFloodOfHostWindowsLeavesTheMachineItsOwnHandles)
{
    Machine& m = bootWithHostDrive();
    uint32_t client = 0;
    // Each client a connection of its own, so that no one client meets its bound.
    while (m.adoptHostWindow(windowOf(client + 1, 0, kEnv, client + 1)) != 0) {
        ++client;
        ASSERT_LT(client, 0x10000u) << "the handle table never filled";
    }
    ASSERT_GT(client, 7000u);
    const auto told = [&](std::string_view start) {
        return std::count_if(transcript.begin(), transcript.end(),
                             [&](const std::string& line) { return line.starts_with(start); });
    };
    EXPECT_EQ(told("warning: the last "), 1);
    EXPECT_EQ(m.adoptHostWindow(windowOf(client + 2, 0, kEnv, client + 2)), 0);
    EXPECT_EQ(told("warning: the last "), 1);
    // A window that goes frees its handles (its own, its task's) for the next one.
    m.hostWindowGone(1);
    EXPECT_NE(m.adoptHostWindow(windowOf(client + 3, 0, kEnv, client + 3)), 0);
    EXPECT_GE(m.start("C:\\WINDOWS\\PROGMAN.EXE"), 32u) << "the machine's own program starts";
}

TEST_F(HostTasks, AnOutsideClientShowsNoMoreThanItsBoundOfWindows)
{
    Machine& m = bootWithHostDrive();
    const int self = ::getpid();
    uint32_t client = 0;
    while (m.adoptHostWindow(windowOf(client + 1, self, kEnv)) != 0) {
        ++client;
        ASSERT_LT(client, 0x10000u) << "the client's windows were never bounded";
    }
    EXPECT_EQ(client, 4096u);
    EXPECT_EQ(m.adoptHostWindow(windowOf(client + 2, self, kEnv)), 0);
    EXPECT_EQ(std::count_if(transcript.begin(), transcript.end(),
                            [](const std::string& line) {
                                return line.starts_with("warning: ") &&
                                       line.ends_with("windows: the others are left unmanaged");
                            }),
              1);
    // Another client is not held by it.
    EXPECT_NE(m.adoptHostWindow(windowOf(client + 3, 0, kEnv, 99)), 0);
    m.hostWindowGone(1);
    EXPECT_NE(m.adoptHostWindow(windowOf(client + 4, self, kEnv)), 0);
}

} // namespace
} // namespace plat::test
