// Whether a host program's start is over: it waits with nothing to do, and nothing of it ran
// between two looks.
#include "host_activity.h"
#include "host_processes.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using namespace std::chrono_literals;
using plat::HostActivity;

// Each look holds, after its first field, whether the process waited and how much it had run so
// far. From 500 to 900 it ran between the looks, so waiting at both is not enough. A process gone
// by the second look counts as idle, even if the first found it at work.
TEST(HostActivity, AProcessIsIdleOnlyWhenItWaitedAllAlong)
{
    struct Case {
        const char* name;
        HostActivity before;
        HostActivity after;
        bool idle;
    };
    for (const Case& c : {
             Case{"asleep, and ran nothing", {true, true, 500}, {true, true, 500}, true},
             Case{"asleep at both looks, but ran between",
                  {true, true, 500},
                  {true, true, 900},
                  false},
             Case{"at work at the first look", {true, false, 500}, {true, true, 500}, false},
             Case{"at work at the second look", {true, true, 500}, {true, false, 500}, false},
             Case{"gone", {true, false, 500}, {}, true},
         })
        EXPECT_EQ(plat::stayedIdle(c.before, c.after), c.idle) << c.name;
}

TEST(HostActivity, TheKernelTellsAWaitingProgramFromABusyOne)
{
    plat::HostProcesses processes;
    std::string error;
    const int waiting = processes.start({"/bin/sleep", {"30"}, "/", ""}, ":99", error);
    const int busy =
        processes.start({"/bin/sh", {"-c", "while :; do :; done"}, "/", ""}, ":99", error);
    ASSERT_GT(waiting, 0) << error;
    ASSERT_GT(busy, 0) << error;
    // Lets both programs get through their start first: while sleep is still loading it runs too,
    // and would not look idle.
    std::this_thread::sleep_for(100ms);
    const HostActivity waitingBefore = plat::sampleHostActivity(waiting);
    const HostActivity busyBefore = plat::sampleHostActivity(busy);
    std::this_thread::sleep_for(20ms);
    EXPECT_TRUE(waitingBefore.known);
    EXPECT_TRUE(plat::stayedIdle(waitingBefore, plat::sampleHostActivity(waiting)));
    EXPECT_FALSE(plat::stayedIdle(busyBefore, plat::sampleHostActivity(busy)));
    // No process has this number, which is above the highest pid Linux gives out, so the sample
    // must come back unknown.
    EXPECT_FALSE(plat::sampleHostActivity(0x7FFFFFF0).known);
}

} // namespace
