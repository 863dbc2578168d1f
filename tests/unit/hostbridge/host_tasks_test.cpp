// Host programs as tasks, without a display: the windows a display would report are handed to
// the machine as it would hand them. A process is known by its number and its start, the task of
// a program started outside the machine ends with its last window, and a machine with no handle
// left refuses what needs one instead of hanging.
#include "core/machine_fixture.h"

#include "host_identity.h"
#include "host_process/host_programs.h"

#include <unistd.h>

namespace plat::test {
namespace {

uint64_t startOf(const LiveChild& child)
{
    std::optional<HostProcessId> process = identifyHostProcess(child.pid());
    return process ? process->started : 0;
}

HostWindowInfo windowOf(uint32_t client, int pid, uint64_t started, const char* executable)
{
    HostWindowInfo info;
    info.client = client;
    info.pid = pid;
    info.pidStarted = started;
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
    ASSERT_NE(m.adoptHostWindow(windowOf(1, program.pid(), startOf(program), kEnv)), 0);
    ASSERT_NE(m.adoptHostWindow(windowOf(2, program.pid(), startOf(program), kEnv)), 0);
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

TEST_F(HostTasks, ANumberTheKernelGivesAgainIsAnotherProgram)
{
    Machine& m = bootWithHostDrive();
    LiveChild program;
    ASSERT_GT(program.pid(), 0);
    // The first program held this number and has gone, but a window it made still stands (a
    // child of its holds it) when the next process under the same number shows one.
    const uint16_t first =
        m.adoptHostWindow(windowOf(1, program.pid(), startOf(program) - 1, kEnv));
    ASSERT_NE(first, 0);
    const uint16_t second = m.adoptHostWindow(windowOf(2, program.pid(), startOf(program), kYes));
    ASSERT_NE(second, 0);

    ASSERT_EQ(windowsOf(kYesModule).size(), 1u) << "the new window is recorded under its own file";
    EXPECT_EQ(windowsOf(kYesModule).front().handle, second);
    EXPECT_EQ(m.module(kYesModule).running, 1);
    ASSERT_EQ(windowsOf(kEnvModule).size(), 1u) << "the window that stands keeps its program";
    EXPECT_EQ(windowsOf(kEnvModule).front().handle, first);

    // Each task goes with its own last window.
    m.hostWindowGone(1);
    EXPECT_EQ(m.module(kEnvModule).running, 0);
    EXPECT_EQ(m.module(kYesModule).running, 1);
    m.hostWindowGone(2);
    EXPECT_EQ(m.module(kYesModule).running, 0);
}

TEST_F(HostTasks, AWindowThatOutlivesItsProcessKeepsItsProgramUntilItGoes)
{
    Machine& m = bootWithHostDrive();
    LiveChild program;
    ASSERT_GT(program.pid(), 0);
    const uint64_t started = startOf(program);
    ASSERT_NE(m.adoptHostWindow(windowOf(1, program.pid(), started, kEnv)), 0);
    program.end();
    // The machine hears of the ends of its programs, and a window of another program comes.
    m.serviceHostPrograms();
    ASSERT_NE(
        m.adoptHostWindow(windowOf(2, ::getpid(), identifyHostProcess(::getpid())->started, kYes)),
        0);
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
        ASSERT_NE(m.adoptHostWindow(windowOf(client, program.pid(), startOf(program), kEnv)), 0);
        program.end();
        m.hostWindowGone(client);
    }
    EXPECT_EQ(m.module(kEnvModule).running, 0);
    EXPECT_EQ(m.module(kEnvModule).started, 200);
    EXPECT_TRUE(windowsOf(kEnvModule).empty());
}

TEST_F(HostTasks, AMachineWithNoHandleLeftRefusesWhatNeedsOneAndSaysSoOnce)
{
    Machine& m = bootWithHostDrive();
    const int self = ::getpid();
    const uint64_t started = identifyHostProcess(self)->started;
    uint32_t client = 0;
    while (m.adoptHostWindow(windowOf(client + 1, self, started, kEnv)) != 0) {
        ++client;
        ASSERT_LT(client, 0x10000u) << "the handle table never filled";
    }
    ASSERT_GT(client, 15000u);
    EXPECT_EQ(m.start("C:\\WINDOWS\\PROGMAN.EXE"), 0u) << "WinExec fails: out of memory";
    EXPECT_EQ(m.adoptHostWindow(windowOf(client + 2, self, started, kEnv)), 0);
    const auto warnings =
        std::count_if(transcript.begin(), transcript.end(),
                      [](const std::string& line) { return line.starts_with("warning: all "); });
    EXPECT_EQ(warnings, 1);

    // A window that goes frees its handle for the next one.
    m.hostWindowGone(1);
    EXPECT_NE(m.adoptHostWindow(windowOf(client + 3, self, started, kEnv)), 0);
    EXPECT_EQ(m.module(kEnvModule).running, 1);
}

} // namespace
} // namespace plat::test
