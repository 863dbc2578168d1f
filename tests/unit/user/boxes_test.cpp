// A message box runs a modal loop in its program's task: the task's other windows still get
// their messages while it waits, and the user's answer is the program's.
#include "core/machine_fixture.h"
#include "core/recorder_program.h"

namespace plat::test {
namespace {

using Boxes = MachineTest;

int PASCAL BoxMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    HWND hwnd = MakeRecorderWindow(instance);
    int answer = MessageBox(hwnd, "Waiting", "Box", MB_YESNO);
    WriteProfileString("test", "answer", answer == IDYES ? "yes" : "no");
    return RunLoop();
}

const std::vector<BuiltinProgram> kPrograms = {
    {"BOXER", BoxMain, nullptr},
};

TEST_F(Boxes, AModalBoxKeepsDeliveringItsTasksMessages)
{
    Machine& m = boot(kPrograms);
    program("C:\\APPS\\BOX.EXE", {"builtin=BOXER"});
    m.start("C:\\APPS\\BOX.EXE");
    ASSERT_TRUE(m.topBox().has_value());
    EXPECT_EQ(m.topBox()->boxText, "Waiting");

    // The end-of-session query reaches the window while its program sits in the box's loop.
    EXPECT_TRUE(m.endSession());
    EXPECT_EQ(m.profileRead("test", "query"), "seen");
    EXPECT_EQ(m.profileRead("test", "answer"), std::nullopt);
    EXPECT_TRUE(m.desktop().windows.empty());
}

TEST_F(Boxes, AnsweringABoxReturnsItsButtonToTheProgram)
{
    Machine& m = boot(kPrograms);
    program("C:\\APPS\\BOX.EXE", {"builtin=BOXER"});
    m.start("C:\\APPS\\BOX.EXE");
    EXPECT_FALSE(m.answer("OK")) << "a Yes/No box has no OK button";
    EXPECT_TRUE(m.answer("Yes"));
    EXPECT_FALSE(m.topBox().has_value());
    EXPECT_EQ(m.profileRead("test", "answer"), "yes");
}

} // namespace
} // namespace plat::test
