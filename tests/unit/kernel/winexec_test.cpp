// WinExec's answers: each error code of its table, a single-instance program started again, and
// a bare name found in the Windows directory.
#include "core/machine_fixture.h"

namespace plat::test {
namespace {

using WinExecAnswers = MachineTest;

struct ExecCase {
    const char* name;
    const char* path;
    const char* file; // program file keys, or "text:" for a file that is not a program
    UINT expected;
};

TEST_F(WinExecAnswers, WinExecGivesEveryErrorCodeOfItsTable)
{
    Machine& m = boot();
    const ExecCase cases[] = {
        {"not a program", "C:\\APPS\\README.EXE", "text:", 11},
        {"missing file", "C:\\APPS\\GONE.EXE", nullptr, 2},
        {"missing directory", "C:\\NOWHERE\\X.EXE", nullptr, 3},
        {"a library", "C:\\WINDOWS\\SYSTEM\\USER.EXE", nullptr, 11},
        {"described failure", "C:\\APPS\\OLD.EXE", "error=15", 15},
        {"out of memory", "C:\\APPS\\HUGE.EXE", "error=0", 0},
    };
    for (const ExecCase& c : cases) {
        if (c.file && std::string(c.file) == "text:")
            ASSERT_TRUE(m.writeFile(c.path, "just some text\r\n"));
        else if (c.file)
            program(c.path, {c.file});
        EXPECT_EQ(m.start(c.path), c.expected) << c.name;
    }
}

TEST_F(WinExecAnswers, ASingleInstanceProgramStartedAgainGives16)
{
    Machine& m = boot();
    program("C:\\APPS\\ONCE.EXE", {"single=yes"});
    EXPECT_GE(m.start("C:\\APPS\\ONCE.EXE"), 32u);
    EXPECT_EQ(m.start("C:\\APPS\\ONCE.EXE"), 16u);
    EXPECT_EQ(m.module("C:\\APPS\\ONCE.EXE").running, 1);
    EXPECT_EQ(m.module("C:\\APPS\\ONCE.EXE").started, 1);
}

TEST_F(WinExecAnswers, ANameWithoutDirectoryOrExtensionIsFoundInTheWindowsDirectory)
{
    Machine& m = boot();
    program("C:\\WINDOWS\\CLOCK.EXE", {"title=Clock"});
    EXPECT_GE(m.start("clock"), 32u);
    EXPECT_EQ(windowsOf("C:\\WINDOWS\\CLOCK.EXE").size(), 1u);
}

} // namespace
} // namespace plat::test
