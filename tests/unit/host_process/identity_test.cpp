// A host process is known by its number and its start: a line of /proc/PID/stat read right, a
// process that ended (a zombie too) runs no more, and another start under the same number is
// another process.
#include "host_identity.h"
#include "host_programs.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <optional>
#include <string>

namespace plat {
namespace {

struct StatCase {
    const char* name;
    std::string line;
    std::optional<char> state; // nullopt: not a line of stat
    uint64_t started = 0;
};

std::ostream& operator<<(std::ostream& out, const StatCase& c)
{
    return out << c.name;
}

// The fields after the name, up to the start time (field 22), then a few more.
std::string statFields(char state, const std::string& started)
{
    return std::string(1, state) + " 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 " + started +
           " 99 100";
}

class ProcessStatLines : public testing::TestWithParam<StatCase> {};

TEST_P(ProcessStatLines, GiveTheStateAndTheStart)
{
    std::optional<ProcessStat> stat = parseProcessStat(GetParam().line);
    ASSERT_EQ(stat.has_value(), GetParam().state.has_value());
    if (!stat) return;
    EXPECT_EQ(stat->state, *GetParam().state);
    EXPECT_EQ(stat->parent, 1); // the first field after the state
    EXPECT_EQ(stat->started, GetParam().started);
}

INSTANTIATE_TEST_SUITE_P(
    Stat, ProcessStatLines,
    testing::Values(StatCase{"Plain", "42 (xlogo) " + statFields('S', "123456"), 'S', 123456},
                    StatCase{"NameWithBlanksAndParentheses",
                             "42 (a) b (c)) " + statFields('R', "7"), 'R', 7},
                    StatCase{"Zombie", "42 (xterm) " + statFields('Z', "99"), 'Z', 99},
                    StatCase{"NoName", "42 xlogo " + statFields('S', "1"), std::nullopt},
                    StatCase{"CutShort", "42 (xlogo) S 1 2 3", std::nullopt},
                    StatCase{"StartNoNumber", "42 (xlogo) " + statFields('S', "12x"), std::nullopt},
                    StatCase{"StateOfTwoLetters",
                             "42 (xlogo) " + statFields('S', "1").insert(0, "S"), std::nullopt},
                    StatCase{"Empty", "", std::nullopt}),
    [](const testing::TestParamInfo<StatCase>& info) { return info.param.name; });

TEST(HostIdentity, ThisProcessRunsUnderItsOwnStart)
{
    std::optional<HostProcessId> self = identifyHostProcess(::getpid());
    ASSERT_TRUE(self);
    EXPECT_EQ(self->pid, ::getpid());
    EXPECT_NE(self->started, 0u);
    EXPECT_EQ(identifyHostProcess(::getpid()), self);
    // Another start under the same number is another process.
    EXPECT_NE(identifyHostProcess(::getpid()), (HostProcessId{self->pid, self->started + 1}));
    EXPECT_FALSE(identifyHostProcess(0));
    EXPECT_FALSE(identifyHostProcess(-1));
    EXPECT_EQ(hostParentOf(::getpid()), ::getppid());
    EXPECT_FALSE(hostParentOf(0));
}

TEST(HostIdentity, AProcessThatEndedRunsNoMoreNorDoesItsZombie)
{
    LiveChild child;
    ASSERT_GT(child.pid(), 0);
    const int pid = child.pid();
    const std::optional<HostProcessId> running = identifyHostProcess(pid);
    ASSERT_TRUE(running);
    child.release(); // it reads the end of the pipe and exits
    // Not reaped yet, it is a zombie: it has ended all the same.
    for (int i = 0; i < 2000 && identifyHostProcess(pid); ++i) ::usleep(1000);
    EXPECT_FALSE(identifyHostProcess(pid));
    child.end();
    // Reaped, its number is free: a process that has it now is another start.
    const std::optional<HostProcessId> later = identifyHostProcess(pid);
    EXPECT_TRUE(!later || later != running);
}

} // namespace
} // namespace plat
