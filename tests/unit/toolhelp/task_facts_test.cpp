// What a Windows 3.1 utility learns of another task through TOOLHELP (its module, its command
// tail in the program segment prefix, its current directory in the task database) and of a
// window through GetWindowPlacement and SetWindowPlacement.
#include "core/machine_fixture.h"

#include <toolhelp.h>
#include <windows.h>

#include <string>

namespace plat::test {
namespace {

// Runs an inspecting program inside the emulated machine and reads its findings from outside. The
// inspector finds a window by the module path in its command line, queries the task and the
// window, and writes each result as a string in the profile section "test"; the test body then
// compares those keys. The inspected program must be started first, because the inspector looks
// for its window once. The inspector also changes that window, leaving it maximized with a new
// normal rectangle, which the last checks rely on.
void Note(const char* key, const char* value)
{
    WriteProfileString("test", key, value);
}

void NoteNumber(const char* key, long value)
{
    char text[16];
    snprintf(text, sizeof text, "%ld", value);
    Note(key, text);
}

// The top-most window of the module its command line names.
HWND WindowOf(const char* module)
{
    // Top-level windows are the desktop's children, and GW_CHILD gives the topmost, so of several
    // windows of one module the highest is returned.
    for (HWND h = GetWindow(GetDesktopWindow(), GW_CHILD); h; h = GetNextWindow(h, GW_HWNDNEXT)) {
        char name[80] = "";
        // The size passed is one less than the zeroed buffer's, so the name stays terminated even
        // when it is cut.
        GetModuleFileName(GetClassWord(h, GCW_HMODULE), name, sizeof name - 1);
        if (strcmp(name, module) == 0) return h;
    }
    return 0;
}

void NoteTask(HWND hwnd)
{
    TASKENTRY entry;
    // The zeroed dwSize is the point of the first call, which must be refused; the calls after it
    // carry the true size, so the second one fails for its null task alone.
    memset(&entry, 0, sizeof entry);
    Note("wrong size", TaskFindHandle(&entry, GetWindowTask(hwnd)) ? "found" : "refused");
    entry.dwSize = sizeof entry;
    Note("no task", TaskFindHandle(&entry, 0) ? "found" : "refused");
    if (!TaskFindHandle(&entry, GetWindowTask(hwnd))) return;
    Note("module", entry.szModule);

    unsigned char tail[128];
    DWORD read = MemoryRead(entry.hTask, entry.wPSPOffset + PSP_COMMAND_TAIL, tail, sizeof tail);
    NoteNumber("tail read", long(read));
    // The first byte counts the characters and the text follows it. For the tail tested here the
    // count is 23, so the carriage return is looked for at tail[24].
    std::string text(reinterpret_cast<char*>(tail) + 1, tail[0]);
    Note("tail", ("[" + text + "]").c_str()); // in brackets: the profile trims blanks
    Note("tail end", tail[1 + tail[0]] == '\r' ? "CR" : "none");

    char directory[1 + TDB_CURRENT_DIRECTORY_SIZE];
    // One read takes the drive byte and the directory behind it, hence the extra byte in the
    // buffer. The drive is 0x80 plus its index from A, so C gives 130.
    MemoryRead(entry.hTask, TDB_CURRENT_DRIVE, directory, sizeof directory);
    NoteNumber("drive", (unsigned char)directory[0]);
    Note("directory", directory + 1);
    // A read is cut at the end of the task's block: 16 bytes asked at 0x1FF give 1, and at 0x200
    // none.
    NoteNumber("last byte", long(MemoryRead(entry.hTask, 0x1FF, tail, 16)));
    NoteNumber("past the end", long(MemoryRead(entry.hTask, 0x200, tail, 16)));
}

void NotePlacement(HWND hwnd)
{
    WINDOWPLACEMENT placement;
    memset(&placement, 0, sizeof placement);
    Note("placement without length", GetWindowPlacement(hwnd, &placement) ? "given" : "refused");
    placement.length = sizeof placement;
    placement.showCmd = SW_SHOWMAXIMIZED;
    placement.rcNormalPosition = RECT{10, 20, 110, 220};
    SetWindowPlacement(hwnd, &placement);
    // Cleared so that the values noted below come from the window and not from what was just set.
    memset(&placement, 0, sizeof placement);
    placement.length = sizeof placement;
    GetWindowPlacement(hwnd, &placement);
    NoteNumber("shown", long(placement.showCmd));
    const RECT& r = placement.rcNormalPosition;
    char normal[64];
    snprintf(normal, sizeof normal, "%d %d %d %d", r.left, r.top, r.right, r.bottom);
    Note("normal", normal);
}

int PASCAL InspectorMain(HINSTANCE, HINSTANCE, LPSTR commandLine, int)
{
    HWND hwnd = WindowOf(commandLine);
    // Leaving here writes no keys, so a window that is not found shows up as failed comparisons in
    // the test.
    if (!hwnd) return 1;
    NoteTask(hwnd);
    NotePlacement(hwnd);
    return 0;
}

TEST_F(MachineTest, AUtilityReadsAnotherTasksCommandTailAndDirectory)
{
    Machine& m = boot({{"INSPECTOR", InspectorMain, nullptr}});
    program("C:\\APPS\\EDIT.EXE", {"title=Edit"});
    program("C:\\WORK\\NOTES\\TOOL.EXE", {});
    program("C:\\APPS\\LOOK.EXE", {"builtin=INSPECTOR"});
    ASSERT_GE(m.start("C:\\APPS\\EDIT.EXE  notes.txt \"two words\"", "C:\\WORK\\NOTES"), 32u);
    // What follows the program's path becomes the inspector's command line, so it must match the
    // module's path exactly, case included.
    ASSERT_GE(m.start("C:\\APPS\\LOOK.EXE C:\\APPS\\EDIT.EXE"), 32u);

    EXPECT_EQ(m.profileRead("test", "wrong size"), "refused");
    EXPECT_EQ(m.profileRead("test", "no task"), "refused");
    EXPECT_EQ(m.profileRead("test", "module"), "EDIT");
    EXPECT_EQ(m.profileRead("test", "tail read"), "128");
    // MS-DOS puts a blank before the tail, which keeps the second of the two blanks given.
    EXPECT_EQ(m.profileRead("test", "tail"), "[  notes.txt \"two words\"]");
    EXPECT_EQ(m.profileRead("test", "tail end"), "CR");
    EXPECT_EQ(m.profileRead("test", "drive"), std::to_string(0x80 + 2));
    EXPECT_EQ(m.profileRead("test", "directory"), "\\WORK\\NOTES");
    EXPECT_EQ(m.profileRead("test", "last byte"), "1");
    EXPECT_EQ(m.profileRead("test", "past the end"), "0");

    // The normal rectangle holds while the window is maximized, and Restore goes back to it.
    EXPECT_EQ(m.profileRead("test", "placement without length"), "refused");
    EXPECT_EQ(m.profileRead("test", "shown"), std::to_string(SW_SHOWMAXIMIZED));
    EXPECT_EQ(m.profileRead("test", "normal"), "10 20 110 220");
    std::vector<WindowView> edit = windowsOf("C:\\APPS\\EDIT.EXE");
    ASSERT_EQ(edit.size(), 1u);
    EXPECT_EQ(edit[0].state, ShowState::Maximized);
    ASSERT_TRUE(m.restore(edit[0].handle));
    EXPECT_EQ(windowsOf("C:\\APPS\\EDIT.EXE")[0].rect, (Rect{10, 20, 110, 220}));
}

} // namespace
} // namespace plat::test
