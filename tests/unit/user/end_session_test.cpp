// The end of the session: one program's refusal keeps the session going, and an agreed end ends
// every task and empties the desktop.
#include "core/machine_fixture.h"

#include <algorithm>

namespace plat::test {
namespace {

using EndOfSession = MachineTest;

TEST_F(EndOfSession, AProgramThatRefusesKeepsTheSessionGoing)
{
    Machine& m = boot();
    program("C:\\APPS\\STUBBORN.EXE", {"refuse-end=yes"});
    m.start("C:\\APPS\\STUBBORN.EXE");
    EXPECT_FALSE(m.endSession());
    EXPECT_TRUE(m.booted());
    EXPECT_EQ(m.module("C:\\APPS\\STUBBORN.EXE").running, 1);
    EXPECT_NE(std::find_if(transcript.begin(), transcript.end(),
                           [](const std::string& line) {
                               return line.find("refused") != std::string::npos;
                           }),
              transcript.end());
}

TEST_F(EndOfSession, TheEndOfTheSessionEndsEveryTaskAndEmptiesTheDesktop)
{
    Machine& m = boot();
    program("C:\\APPS\\A.EXE", {"windows=3"});
    m.start("C:\\APPS\\A.EXE");
    EXPECT_TRUE(m.endSession());
    EXPECT_FALSE(m.booted());
    EXPECT_TRUE(m.desktop().windows.empty());
    EXPECT_EQ(m.module("C:\\APPS\\A.EXE").running, 0);
    EXPECT_EQ(m.module("C:\\WINDOWS\\PROGMAN.EXE").running, 0);
}

} // namespace
} // namespace plat::test
