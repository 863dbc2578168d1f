/*
 * Checks that processes are found by one exact entry in their environment and then ended. The
 * first test matches entries in a plain string; the others spawn real shell children, wait until
 * their mark can be seen, and search or end them by it. The fixture keeps each child's pid, so
 * that TearDown can kill and reap them when a test stops early.
 */
#include "xsession/leftovers.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

TEST(EnvironmentBlock, HoldsOnlyAWholeEntry)
{
    // The s suffix keeps the NULs between the entries; a plain literal would end the string after
    // HOME.
    const std::string block = "HOME=/home/me\0DORVALET_SESSION=:1/42/7\0PATH=/usr/bin\0"s;
    struct Case {
        std::string entry;
        bool held;
    };
    const Case cases[] = {
        {"DORVALET_SESSION=:1/42/7", true},
        {"HOME=/home/me", true},
        {"PATH=/usr/bin", true},
        {"DORVALET_SESSION=:1/42", false},    // a prefix of the value
        {"DORVALET_SESSION=:1/42/77", false}, // a longer value
        {"SESSION=:1/42/7", false},           // the end of another name
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.held, xsession::environmentHolds(block, c.entry)) << c.entry;
    // The last entry counts as whole even where the block ends without a NUL.
    EXPECT_TRUE(xsession::environmentHolds("LAST=no ending NUL"s, "LAST=no ending NUL"));
    EXPECT_FALSE(xsession::environmentHolds(""s, "A=1"));
}

// A child of the test run with one more variable in its environment, reaped by the fixture.
class MarkedChildren : public ::testing::Test {
  protected:
    // The pid keeps test runs that share a machine from finding each other's children.
    const std::string mark = "DORVALET_SESSION=test/" + std::to_string(::getpid());

    pid_t start(const std::string& command, const std::string& entry)
    {
        std::vector<std::string> words{"/bin/sh", "-c", command};
        std::vector<char*> argv;
        // The pointers lead into words, which must not grow from here on.
        for (std::string& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
        std::string variable = entry;
        // This is the child's whole environment: it inherits nothing from the test run.
        char* envp[] = {variable.data(), nullptr};
        pid_t pid = -1;
        EXPECT_EQ(0, posix_spawn(&pid, "/bin/sh", nullptr, nullptr, argv.data(), envp));
        children.push_back(pid);
        return pid;
    }

    // Waits until the child's environment can be read (sh has exec'ed its command).
    void awaitMarked(std::size_t count)
    {
        // Gives up without failing after 400 tries of 5 ms, about 2 seconds; the test's own checks
        // then report what is absent.
        for (int tries = 0; tries < 400; ++tries) {
            if (xsession::processesMarked(mark).size() >= count) return;
            ::usleep(5000);
        }
    }

    static bool ended(pid_t pid)
    {
        int status = 0;
        // WNOHANG returns 0 while the child still runs. A true result has also reaped it, so a
        // second call would give false.
        return ::waitpid(pid, &status, WNOHANG) == pid;
    }

    void TearDown() override
    {
        for (pid_t pid : children) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
    }

    std::vector<pid_t> children;
};

TEST_F(MarkedChildren, FindsOnlyTheMarkedOnes)
{
    const pid_t marked = start("exec sleep 30", mark);
    // One more digit makes the mark a mere prefix of this value, which must not match.
    const pid_t other = start("exec sleep 30", mark + "0");
    awaitMarked(1);
    const std::vector<pid_t> found = xsession::processesMarked(mark);
    EXPECT_NE(found.end(), std::find(found.begin(), found.end(), marked));
    EXPECT_EQ(found.end(), std::find(found.begin(), found.end(), other));
    EXPECT_EQ(found.end(), std::find(found.begin(), found.end(), ::getpid()));
}

TEST_F(MarkedChildren, TermsThenKillsWhatStays)
{
    const pid_t polite = start("exec sleep 30", mark);
    // An ignored signal stays ignored across exec, so sleep ignores TERM as well and only KILL
    // ends it.
    const pid_t stubborn = start("trap '' TERM; exec sleep 30", mark);
    const pid_t stranger = start("exec sleep 30", "OTHER=1");
    awaitMarked(2);
    const xsession::LeftoverEnd end =
        xsession::endProcessesMarked(mark, std::chrono::milliseconds(300));
    EXPECT_EQ(1, end.terminated);
    EXPECT_EQ(1, end.killed);
    int status = 0;
    // The children are still the test's to reap, and the wait status tells which signal ended
    // each.
    ASSERT_EQ(polite, ::waitpid(polite, &status, 0));
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM);
    ASSERT_EQ(stubborn, ::waitpid(stubborn, &status, 0));
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    EXPECT_FALSE(ended(stranger));
    EXPECT_TRUE(xsession::processesMarked(mark).empty());
}

} // namespace
