// Timers fall due on the virtual clock, and waiting with no timer left lets no time pass.
#include "core/machine_fixture.h"
#include "core/recorder_program.h"

namespace plat::test {
namespace {

using Timers = MachineTest;

int PASCAL TimerMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    HWND hwnd = MakeRecorderWindow(instance);
    SetTimer(hwnd, 1, 50, 0);
    return RunLoop();
}

const std::vector<BuiltinProgram> kPrograms = {
    {"TIMER", TimerMain, nullptr},
};

TEST_F(Timers, ATimerFallsDueOnTheVirtualClock)
{
    Machine& m = boot(kPrograms);
    program("C:\\APPS\\TICK.EXE", {"builtin=TIMER"});
    m.start("C:\\APPS\\TICK.EXE");
    m.wait(49);
    EXPECT_EQ(m.profileRead("test", "tick"), std::nullopt);
    m.wait(1);
    EXPECT_EQ(m.profileRead("test", "tick"), "50");
    m.wait(std::nullopt); // no timer is left, so no time passes
    EXPECT_EQ(m.now(), 50u);
}

} // namespace
} // namespace plat::test
