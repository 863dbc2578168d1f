// Tasks: a second instance knows the first, a program ends with its last window and gives its
// exit code (its window ends it with 3), and every task runs on the operator's CPU.
#include "core/machine_fixture.h"
#include "core/recorder_program.h"

#include <sched.h>

namespace plat::test {
namespace {

using Tasks = MachineTest;

int PASCAL InstanceMain(HINSTANCE instance, HINSTANCE previous, LPSTR, int)
{
    char key[16], value[16];
    snprintf(key, sizeof key, "%04X", instance);
    snprintf(value, sizeof value, "%04X", previous);
    WriteProfileString("instances", key, value);
    MakeRecorderWindow(instance);
    return RunLoop();
}

int PASCAL CpuMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    char cpu[16];
    snprintf(cpu, sizeof cpu, "%d", sched_getcpu());
    WriteProfileString("test", "cpu", cpu);
    return 0;
}

const std::vector<BuiltinProgram> kPrograms = {
    {"INSTANCE", InstanceMain, nullptr},
    {"CPU", CpuMain, nullptr},
};

TEST_F(Tasks, ASecondInstanceGetsTheFirstAsItsPreviousInstance)
{
    Machine& m = boot(kPrograms);
    program("C:\\APPS\\TWICE.EXE", {"builtin=INSTANCE"});
    UINT first = m.start("C:\\APPS\\TWICE.EXE");
    UINT second = m.start("C:\\APPS\\TWICE.EXE");
    ASSERT_GE(first, 32u);
    ASSERT_GE(second, 32u);
    char firstKey[16], secondKey[16];
    snprintf(firstKey, sizeof firstKey, "%04X", first);
    snprintf(secondKey, sizeof secondKey, "%04X", second);
    EXPECT_EQ(m.profileRead("instances", firstKey), "0000");
    EXPECT_EQ(m.profileRead("instances", secondKey), std::string(firstKey));
    EXPECT_EQ(m.module("C:\\APPS\\TWICE.EXE").running, 2);
}

TEST_F(Tasks, ClosingTheLastWindowEndsTheProgramWithItsExitCode)
{
    Machine& m = boot(kPrograms);
    program("C:\\APPS\\ONE.EXE", {"builtin=INSTANCE"});
    m.start("C:\\APPS\\ONE.EXE");
    ASSERT_EQ(windowsOf("C:\\APPS\\ONE.EXE").size(), 1u);
    EXPECT_TRUE(m.close(windowsOf("C:\\APPS\\ONE.EXE")[0].handle));
    EXPECT_EQ(m.module("C:\\APPS\\ONE.EXE").running, 0);
    EXPECT_EQ(m.module("C:\\APPS\\ONE.EXE").lastExitCode, 3);
}

// Only one thread of the machine runs at a time, so they share one CPU: a hand-over is then a
// switch on that CPU, where waking a thread on another one costs many times as much.
TEST_F(Tasks, TasksRunOnTheCpuOfTheOperator)
{
    Machine& m = boot(kPrograms);
    program("C:\\APPS\\CPU.EXE", {"builtin=CPU"});
    m.start("C:\\APPS\\CPU.EXE");
    EXPECT_EQ(m.profileRead("test", "cpu"), std::to_string(sched_getcpu()));
}

} // namespace
} // namespace plat::test
