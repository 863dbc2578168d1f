// A task's thread gives the zero pages of its thread-local data back when it starts: what its
// program reads there must still be what a fresh thread has, the initialized data kept and the
// zero-filled data zero, also on a stack that an ended thread left to the C library for reuse.
#include "task_thread.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace plat::test {
namespace {

thread_local int initialized[4] = {1, 2, 3, 4};
thread_local unsigned char table[64 * 1024];

struct Seen {
    bool initializedKept = false;
    bool tableZero = false;
};

Seen runTask(const CpuPin& pin, unsigned char fill)
{
    Seen seen;
    TaskThread thread(256 * 1024, pin, [&seen, fill] {
        seen.initializedKept = initialized[0] == 1 && initialized[3] == 4;
        seen.tableZero = std::all_of(table, table + sizeof table, [](auto b) { return b == 0; });
        std::fill(table, table + sizeof table, fill);
        initialized[0] = fill;
    });
    thread.join();
    return seen;
}

TEST(TaskThread, StartsWithTheThreadLocalDataOfAFreshThread)
{
    CpuPin pin;
    for (unsigned char fill : {0xAA, 0x55, 0x11}) {
        const Seen seen = runTask(pin, fill);
        EXPECT_TRUE(seen.initializedKept) << "after a thread that wrote " << int(fill);
        EXPECT_TRUE(seen.tableZero) << "after a thread that wrote " << int(fill);
    }
}

} // namespace
} // namespace plat::test
