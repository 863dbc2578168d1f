// The end of the session: one program's refusal keeps the session going, and an agreed end ends
// every task and empties the desktop. A question that cannot be put is no answer, and an end
// asked for again while one waits ends the session at once.
#include "core/machine_fixture.h"
#include "core/recorder_program.h"

#include <algorithm>

namespace plat::test {
namespace {

using EndOfSession = MachineTest;

void registerClassOf(HINSTANCE instance, const char* name, WNDPROC proc)
{
    WNDCLASS wc{};
    wc.lpfnWndProc = proc;
    wc.hInstance = instance;
    wc.lpszClassName = name;
    RegisterClass(&wc);
}

// Answers the end of the session as Dorvalet does: it asks, and agrees whatever the answer.
LRESULT CALLBACK AskerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_QUERYENDSESSION) {
        MessageBox(hwnd, "Save this session?", "Asker", MB_YESNO);
        return 1;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

int PASCAL AskerMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    registerClassOf(instance, "Asker", AskerProc);
    ShowWindow(
        CreateWindow("Asker", "Asker", WS_OVERLAPPEDWINDOW, 10, 10, 100, 100, 0, 0, instance, 0),
        SW_SHOWNORMAL);
    return RunLoop();
}

// Takes every handle left, in child windows of a hidden window of its own.
int PASCAL HogMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    registerClassOf(instance, "Hog", DefWindowProc);
    HWND parent = CreateWindow("Hog", "", WS_OVERLAPPED, 0, 0, 10, 10, 0, 0, instance, 0);
    while (CreateWindow("Hog", "", WS_CHILD, 0, 0, 10, 10, parent, 0, instance, 0)) {
    }
    return RunLoop();
}

bool told(const std::vector<std::string>& transcript, std::string_view start, std::string_view text)
{
    return std::any_of(transcript.begin(), transcript.end(), [&](const std::string& line) {
        return line.starts_with(start) && line.find(text) != std::string::npos;
    });
}

// A question that cannot be put for want of a handle is no answer: the end is refused, and the
// person is told on the error output, so that the session is neither saved unasked nor lost.
TEST_F(EndOfSession, ABoxThatCannotBeMadeRefusesTheEnd)
{
    Machine& m = boot({{"ASKER", AskerMain, nullptr}, {"HOG", HogMain, nullptr}});
    program("C:\\APPS\\ASKER.EXE", {"builtin=ASKER"});
    program("C:\\APPS\\HOG.EXE", {"builtin=HOG"});
    ASSERT_GE(m.start("C:\\APPS\\ASKER.EXE"), 32u);
    ASSERT_GE(m.start("C:\\APPS\\HOG.EXE"), 32u);
    EXPECT_FALSE(m.endSession());
    EXPECT_TRUE(m.booted());
    EXPECT_EQ(m.module("C:\\APPS\\ASKER.EXE").running, 1);
    EXPECT_TRUE(
        told(transcript, "warning: ", "the box \"Asker\" of C:\\APPS\\ASKER.EXE cannot be made"));
    EXPECT_TRUE(told(transcript, "warning: ",
                     "the end of the session is refused: C:\\APPS\\ASKER.EXE could not ask"));
}

// The person asks again for an end that waits at a question: the question still waits, the one
// to answer, and its answer ends Windows.
TEST_F(EndOfSession, ASecondRequestLeavesTheQuestionThatWaits)
{
    Machine& m = boot({{"ASKER", AskerMain, nullptr}});
    program("C:\\APPS\\ASKER.EXE", {"builtin=ASKER"});
    ASSERT_GE(m.start("C:\\APPS\\ASKER.EXE"), 32u);
    EXPECT_FALSE(m.endSession());
    ASSERT_TRUE(m.topBox());
    EXPECT_FALSE(m.endSession());
    EXPECT_TRUE(m.booted());
    ASSERT_TRUE(m.topBox());
    EXPECT_TRUE(m.answer("Yes"));
    EXPECT_FALSE(m.booted());
    EXPECT_EQ(m.module("C:\\APPS\\ASKER.EXE").running, 0);
}

} // namespace
} // namespace plat::test
