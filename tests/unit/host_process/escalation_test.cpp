// The machine's host processes: the one escalation from a window asked to close to SIGTERM and
// SIGKILL, driven by a clock the test holds, and the ends the machine hears of.
#include "host_processes.h"
#include "host_programs.h"

#include <gtest/gtest.h>

#include <csignal>

namespace {

namespace fs = std::filesystem;
using plat::HostProcesses;
using namespace std::chrono_literals;

plat::HostProgramStart shell(std::string script)
{
    return plat::HostProgramStart{"/bin/sh", {"-c", std::move(script)}, "/", ""};
}

int startIn(HostProcesses& processes, std::string script)
{
    std::string error;
    const int pid = processes.start(shell(std::move(script)), ":99", error);
    EXPECT_GT(pid, 0) << error;
    return pid;
}

// Advances until the process has ended, at most a few seconds of real time.
std::vector<plat::HostProcessEnd> endsBy(HostProcesses& processes,
                                         HostProcesses::Clock::time_point at)
{
    for (int round = 0; round < 400; ++round) {
        std::vector<plat::HostProcessEnd> ends = processes.advance(at);
        if (!ends.empty()) return ends;
        std::this_thread::sleep_for(10ms);
    }
    return {};
}

TEST(HostProcessEscalation, ClosingSendsSigtermAfterTwoSecondsThenSigkillAfterFive)
{
    TempFolder folder;
    const fs::path ready = folder.path() / "ready";
    const fs::path termed = folder.path() / "termed";
    HostProcesses processes;
    // The program notes SIGTERM and goes on, as one that will not end.
    const int pid = startIn(processes, "trap ': > " + termed.string() + "' TERM; : > " +
                                           ready.string() + "; while :; do sleep 0.05; done");
    ASSERT_TRUE(waitForFile(ready));
    const auto asked = HostProcesses::Clock::now();
    processes.beginClosing(pid, asked);
    processes.beginClosing(pid, asked + 10s); // asked again: the first time counts

    EXPECT_TRUE(processes.advance(asked + 1999ms).empty());
    EXPECT_TRUE(processes.running(pid));
    EXPECT_TRUE(processes.advance(asked + 2s).empty());
    ASSERT_TRUE(waitForFile(termed));
    EXPECT_TRUE(processes.running(pid));

    const std::vector<plat::HostProcessEnd> ends = endsBy(processes, asked + 5s);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].pid, pid);
    EXPECT_EQ(ends[0].exitCode, 128 + SIGKILL);
    EXPECT_TRUE(processes.empty());
}

TEST(HostProcessEscalation, AProgramNotAskedToCloseIsLeftAloneAndItsExitIsTold)
{
    HostProcesses processes;
    const int quiet = startIn(processes, "exec sleep 30");
    const int exiting = startIn(processes, "exit 3");
    const auto now = HostProcesses::Clock::now();

    const std::vector<plat::HostProcessEnd> ends = endsBy(processes, now + 1h);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].pid, exiting);
    EXPECT_EQ(ends[0].exitCode, 3);
    EXPECT_TRUE(processes.running(quiet));
    EXPECT_FALSE(processes.running(exiting));
    EXPECT_FALSE(processes.running(12345678)); // not the machine's
    processes.killAll();
    EXPECT_TRUE(processes.empty());
}

} // namespace
