// Which processes are of a program the machine started: the launched process and those of the
// process group it leads, never one that left the group nor one older than the launch.
#include "launch_group.h"

#include <gtest/gtest.h>

#include <map>

namespace plat {
namespace {

// The launcher (oosplash, a shell script) is process 100, started at tick 500, and leads group
// 100.
constexpr HostProcessId kLaunched{100, 500};

const std::map<int, ProcessStat> kHost{
    {100, {'S', 1, 100, 500}},   // the launcher
    {101, {'S', 100, 100, 510}}, // its child, which owns the windows (soffice.bin)
    {102, {'S', 101, 100, 520}}, // a child of that child
    {103, {'S', 100, 103, 530}}, // a terminal's shell, which leads a group of its own
    {104, {'S', 103, 104, 540}}, // a program the person runs in that terminal
    {105, {'S', 7, 100, 400}},   // older than the launch: the group's number was another's
    {106, {'S', 1, 106, 600}},   // a program started outside, in no group of the launch's
};

std::optional<ProcessStat> fromTable(int pid)
{
    const auto found = kHost.find(pid);
    if (found == kHost.end()) return std::nullopt;
    return found->second;
}

TEST(LaunchGroup, HoldsTheLaunchedProcessAndItsGroupOnly)
{
    struct Case {
        const char* name;
        int pid;
        bool belongs;
    } cases[] = {
        {"the launched process", 100, true},
        {"its child", 101, true},
        {"a grandchild in the group", 102, true},
        {"a child that left the group", 103, false},
        {"below one that left", 104, false},
        {"older than the launch", 105, false},
        {"from outside", 106, false},
        {"a process that runs no more", 107, false},
        {"no process", 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(belongsToLaunch(c.pid, kLaunched, fromTable), c.belongs) << c.name;
}

TEST(LaunchGroup, AnUnknownStartOfTheLaunchDecidesByTheGroupAlone)
{
    EXPECT_TRUE(belongsToLaunch(105, HostProcessId{100, 0}, fromTable));
    EXPECT_FALSE(belongsToLaunch(101, HostProcessId{0, 0}, fromTable));
}

} // namespace
} // namespace plat
