// The machine as programs and users meet it: tasks and their queues, WinExec, the desktop's
// Z-order and show states, timers on the virtual clock, and the end of the session.
#include "icon_title.h"
#include "machine_fixture.h"

#include "disk/temp_folder.h"
#include "host_names.h"

#include <windows.h>

#include <sched.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace plat::test {
namespace {

// --- Test programs: each writes what it saw into WIN.INI, where the test reads it. ---

LRESULT CALLBACK RecorderProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The query is recorded before the window agrees. A nonzero answer lets the session end, while
    // 0 would refuse it.
    if (message == WM_QUERYENDSESSION) {
        WriteProfileString("test", "query", "seen");
        return 1;
    }
    if (message == WM_TIMER) {
        char now[16];
        snprintf(now, sizeof now, "%lu", (unsigned long)GetTickCount());
        WriteProfileString("test", "tick", now);
        // One tick is enough. Killing the timer keeps the recorded time that of the first tick and
        // leaves no timer pending for the unlimited wait in the timer test.
        KillTimer(hwnd, wParam);
        return 0;
    }
    if (message == WM_DESTROY) {
        // The 3 travels as the wParam of WM_QUIT to RunLoop, whose result is the program's exit
        // code; the test that closes the window expects this number.
        PostQuitMessage(3);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

HWND MakeRecorderWindow(HINSTANCE instance)
{
    WNDCLASS wc{};
    wc.lpfnWndProc = RecorderProc;
    wc.hInstance = instance;
    wc.lpszClassName = "Recorder";
    RegisterClass(&wc);
    HWND hwnd = CreateWindow("Recorder", "Recorder", WS_OVERLAPPEDWINDOW, 10, 10, 100, 100, 0, 0,
                             instance, 0);
    // WS_OVERLAPPEDWINDOW does not include WS_VISIBLE, so the window is created hidden and needs
    // this call to show on the desktop.
    ShowWindow(hwnd, SW_SHOWNORMAL);
    return hwnd;
}

// Delivers messages until GetMessage takes WM_QUIT and returns 0, then gives the code that was
// passed to PostQuitMessage.
int RunLoop()
{
    MSG msg;
    while (GetMessage(&msg, 0, 0, 0)) DispatchMessage(&msg);
    return int(msg.wParam);
}

// MessageBox keeps the program inside the box's own loop until the box ends. The answer is written
// only after that, so a missing "answer" key tells a test that the call never returned to the
// program.
int PASCAL BoxMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    HWND hwnd = MakeRecorderWindow(instance);
    int answer = MessageBox(hwnd, "Waiting", "Box", MB_YESNO);
    WriteProfileString("test", "answer", answer == IDYES ? "yes" : "no");
    return RunLoop();
}

int PASCAL TimerMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    HWND hwnd = MakeRecorderWindow(instance);
    // Without a callback, the 0 at the end, the timer arrives as a WM_TIMER message in
    // RecorderProc, 50 milliseconds later.
    SetTimer(hwnd, 1, 50, 0);
    return RunLoop();
}

// Files the previous instance's handle under this instance's own, both as four hexadecimal digits,
// so that a test can look up an instance by the value start gave. The window and the loop keep the
// program running; a first instance that had ended could not be anyone's previous instance.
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

// Reads the file its command line names and writes the text into WIN.INI.
int PASCAL ReaderMain(HINSTANCE, HINSTANCE, LPSTR commandLine, int)
{
    char text[64] = "";
    HFILE file = _lopen(commandLine, 0);
    if (file == HFILE_ERROR) {
        WriteProfileString("test", "read", "cannot open");
        return 0;
    }
    UINT count = _lread(file, text, sizeof text - 1);
    // The read leaves room for this terminator: at most 63 of the 64 bytes are filled. A failed
    // _lread gives UINT(-1), which as an index would lie far outside the buffer, so it is turned
    // into an empty text.
    text[count == UINT(-1) ? 0 : count] = '\0';
    _lclose(file);
    WriteProfileString("test", "read", text);
    return 0;
}

// Ties the name in a program file's builtin= key to the function that runs as that program:
// builtin=BOXER runs BoxMain.
const std::vector<BuiltinProgram> kTestPrograms = {
    {"BOXER", BoxMain, nullptr},
    {"TIMER", TimerMain, nullptr},
    {"INSTANCE", InstanceMain, nullptr},
    {"CPU", CpuMain, nullptr},
};

// --- Tasks and queues ---

TEST_F(MachineTest, AModalBoxKeepsDeliveringItsTasksMessages)
{
    Machine& m = boot(kTestPrograms);
    program("C:\\APPS\\BOX.EXE", {"builtin=BOXER"});
    m.start("C:\\APPS\\BOX.EXE");
    ASSERT_TRUE(m.topBox().has_value());
    EXPECT_EQ(m.topBox()->boxText, "Waiting");

    // The end-of-session query reaches the window while its program sits in the box's loop.
    EXPECT_TRUE(m.endSession());
    EXPECT_EQ(m.profileRead("test", "query"), "seen");
    // No answer was stored, so the session ended the program inside MessageBox, before BoxMain
    // could reach the line that writes it.
    EXPECT_EQ(m.profileRead("test", "answer"), std::nullopt);
    EXPECT_TRUE(m.desktop().windows.empty());
}

TEST_F(MachineTest, AnsweringABoxReturnsItsButtonToTheProgram)
{
    Machine& m = boot(kTestPrograms);
    program("C:\\APPS\\BOX.EXE", {"builtin=BOXER"});
    m.start("C:\\APPS\\BOX.EXE");
    // A button the box does not have is refused and leaves the box open, so the Yes that follows
    // still finds it.
    EXPECT_FALSE(m.answer("OK")) << "a Yes/No box has no OK button";
    EXPECT_TRUE(m.answer("Yes"));
    EXPECT_FALSE(m.topBox().has_value());
    EXPECT_EQ(m.profileRead("test", "answer"), "yes");
}

TEST_F(MachineTest, ASecondInstanceGetsTheFirstAsItsPreviousInstance)
{
    Machine& m = boot(kTestPrograms);
    program("C:\\APPS\\TWICE.EXE", {"builtin=INSTANCE"});
    UINT first = m.start("C:\\APPS\\TWICE.EXE");
    UINT second = m.start("C:\\APPS\\TWICE.EXE");
    // Results below 32 are error codes. From 32 on they are instance handles, and only then can
    // they serve as keys below.
    ASSERT_GE(first, 32u);
    ASSERT_GE(second, 32u);
    char firstKey[16], secondKey[16];
    snprintf(firstKey, sizeof firstKey, "%04X", first);
    snprintf(secondKey, sizeof secondKey, "%04X", second);
    // 0000 is the null handle: nothing ran before the first instance. The second one must name the
    // first.
    EXPECT_EQ(m.profileRead("instances", firstKey), "0000");
    EXPECT_EQ(m.profileRead("instances", secondKey), std::string(firstKey));
    EXPECT_EQ(m.module("C:\\APPS\\TWICE.EXE").running, 2);
}

TEST_F(MachineTest, ATimerFallsDueOnTheVirtualClock)
{
    Machine& m = boot(kTestPrograms);
    program("C:\\APPS\\TICK.EXE", {"builtin=TIMER"});
    m.start("C:\\APPS\\TICK.EXE");
    // 49 milliseconds stop just short of the timer's 50, and one more reaches it. The tick reads
    // 50 because the clock starts at 0 and starting the program takes no virtual time.
    m.wait(49);
    EXPECT_EQ(m.profileRead("test", "tick"), std::nullopt);
    m.wait(1);
    EXPECT_EQ(m.profileRead("test", "tick"), "50");
    m.wait(std::nullopt); // no timer is left, so no time passes
    EXPECT_EQ(m.now(), 50u);
}

TEST_F(MachineTest, ClosingTheLastWindowEndsTheProgramWithItsExitCode)
{
    Machine& m = boot(kTestPrograms);
    program("C:\\APPS\\TICK.EXE", {"builtin=TIMER"});
    m.start("C:\\APPS\\TICK.EXE");
    ASSERT_EQ(windowsOf("C:\\APPS\\TICK.EXE").size(), 1u);
    // The close request ends in DefWindowProc, which destroys the window; WM_DESTROY then posts
    // the quit message with 3, and RunLoop returns that 3 as the exit code.
    EXPECT_TRUE(m.close(windowsOf("C:\\APPS\\TICK.EXE")[0].handle));
    EXPECT_EQ(m.module("C:\\APPS\\TICK.EXE").running, 0);
    EXPECT_EQ(m.module("C:\\APPS\\TICK.EXE").lastExitCode, 3);
}

// Only one thread of the machine runs at a time, so they share one CPU: a hand-over is then a
// switch on that CPU, where waking a thread on another one costs many times as much.
TEST_F(MachineTest, TasksRunOnTheCpuOfTheOperator)
{
    Machine& m = boot(kTestPrograms);
    program("C:\\APPS\\CPU.EXE", {"builtin=CPU"});
    m.start("C:\\APPS\\CPU.EXE");
    // This number is read on the test's own thread after the task wrote its own, so the two agree
    // only if both threads ran on the same CPU.
    EXPECT_EQ(m.profileRead("test", "cpu"), std::to_string(sched_getcpu()));
}

// --- WinExec ---

struct ExecCase {
    const char* name;
    const char* path;
    // Null writes nothing, so the start meets the disk as it stands.
    const char* file; // program file keys, or "text:" for a file that is not a program
    UINT expected;
};

TEST_F(MachineTest, WinExecGivesEveryErrorCodeOfItsTable)
{
    Machine& m = boot();
    // The order matters: C:\APPS comes into being when the first case writes README.EXE there.
    // Only then is GONE.EXE a missing file in an existing directory, which gives 2; without the
    // directory it would be a missing path, which gives 3. USER.EXE was written by boot() as a
    // library, and a library cannot be started as a program. A key error=N makes the start give N,
    // here 15 and 0.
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

TEST_F(MachineTest, ASingleInstanceProgramStartedAgainGives16)
{
    Machine& m = boot();
    program("C:\\APPS\\ONCE.EXE", {"single=yes"});
    EXPECT_GE(m.start("C:\\APPS\\ONCE.EXE"), 32u);
    // The refused start changes neither counter: one task is running and one start is counted.
    EXPECT_EQ(m.start("C:\\APPS\\ONCE.EXE"), 16u);
    EXPECT_EQ(m.module("C:\\APPS\\ONCE.EXE").running, 1);
    EXPECT_EQ(m.module("C:\\APPS\\ONCE.EXE").started, 1);
}

TEST_F(MachineTest, ANameWithoutDirectoryOrExtensionIsFoundInTheWindowsDirectory)
{
    Machine& m = boot();
    program("C:\\WINDOWS\\CLOCK.EXE", {"title=Clock"});
    // The directory, the .EXE and the upper case are all supplied by the search, so "clock" leads
    // to C:\WINDOWS\CLOCK.EXE.
    EXPECT_GE(m.start("clock"), 32u);
    EXPECT_EQ(windowsOf("C:\\WINDOWS\\CLOCK.EXE").size(), 1u);
}

// --- The desktop ---

TEST_F(MachineTest, NewWindowsOpenOnTopAndActivationBringsAWindowUp)
{
    Machine& m = boot();
    program("C:\\APPS\\A.EXE", {"title=A"});
    program("C:\\APPS\\B.EXE", {"title=B"});
    m.start("C:\\APPS\\A.EXE");
    m.start("C:\\APPS\\B.EXE");
    // The desktop lists its windows top-most first, so the captions read from top to bottom, and
    // Program Manager, opened at boot, starts out below the programs.
    auto order = [&] {
        std::vector<std::string> captions;
        for (const WindowView& window : m.desktop().windows) captions.push_back(window.caption);
        return captions;
    };
    EXPECT_EQ(order(), (std::vector<std::string>{"B", "A", "Program Manager"}));
    m.activate(windowsOf("C:\\APPS\\A.EXE")[0].handle);
    EXPECT_EQ(order(), (std::vector<std::string>{"A", "B", "Program Manager"}));
    EXPECT_TRUE(windowsOf("C:\\APPS\\A.EXE")[0].active);
}

TEST_F(MachineTest, GetWindowRectFollowsTheShowState)
{
    Machine& m = boot();
    program("C:\\APPS\\A.EXE", {"title=A"});
    m.start("C:\\APPS\\A.EXE");
    HWND a = windowsOf("C:\\APPS\\A.EXE")[0].handle;
    // This becomes the normal rectangle. It has to survive being maximized, minimized and opened
    // again, and come back unchanged from the restore at the end.
    ASSERT_TRUE(m.move(a, {10, 20, 410, 320}));
    EXPECT_EQ(windowsOf("C:\\APPS\\A.EXE")[0].rect, (Rect{10, 20, 410, 320}));

    m.maximize(a);
    EXPECT_EQ(windowsOf("C:\\APPS\\A.EXE")[0].state, ShowState::Maximized);
    // A maximized window hangs 4 pixels over every edge of the 640x480 screen: from -4 to 640 + 4
    // = 644 across and to 480 + 4 = 484 down.
    EXPECT_EQ(windowsOf("C:\\APPS\\A.EXE")[0].rect, (Rect{-4, -4, 644, 484}));

    m.minimize(a);
    WindowView icon = windowsOf("C:\\APPS\\A.EXE")[0];
    EXPECT_EQ(icon.state, ShowState::Minimized);
    // The rectangle of a minimized window is that of its icon, 32 pixels wide, without the title
    // below it.
    EXPECT_EQ(icon.rect.right - icon.rect.left, 32);
    EXPECT_GT(icon.rect.top, 400) << "icons stand along the bottom of the screen";
    EXPECT_FALSE(icon.active);

    ASSERT_TRUE(m.openIcon(a)); // the stand-in lets its icon be opened
    EXPECT_EQ(windowsOf("C:\\APPS\\A.EXE")[0].state, ShowState::Maximized)
        << "an icon that was maximized opens maximized";
    ASSERT_TRUE(m.restore(a));
    EXPECT_EQ(windowsOf("C:\\APPS\\A.EXE")[0].state, ShowState::Normal);
    EXPECT_EQ(windowsOf("C:\\APPS\\A.EXE")[0].rect, (Rect{10, 20, 410, 320}));
}

TEST_F(MachineTest, IconsFillTheBottomRowThenTheRowAboveLeavingRoomForTheirTitles)
{
    Machine& m = boot();
    program("C:\\APPS\\A.EXE", {"windows=9", "title=Notepad - a rather long caption"});
    m.start("C:\\APPS\\A.EXE");
    // This is a copy taken before the first window is minimized, so changes of the Z-order do not
    // disturb the loop over it. The loop goes backwards, from the bottom window to the top one.
    std::vector<WindowView> windows = windowsOf("C:\\APPS\\A.EXE");
    ASSERT_EQ(windows.size(), 9u);
    for (auto window = windows.rbegin(); window != windows.rend(); ++window)
        m.minimize(window->handle);
    std::vector<Rect> icons;
    for (const WindowView& window : windowsOf("C:\\APPS\\A.EXE")) icons.push_back(window.rect);
    // The desktop's order says nothing about where an icon stands, so the icons are sorted by
    // place: the lower row first, and from left to right within a row.
    std::sort(icons.begin(), icons.end(), [](const Rect& a, const Rect& b) {
        return a.top != b.top ? a.top > b.top : a.left < b.left;
    });
    // Eight 75-pixel cells make the bottom row of 640 pixels; the ninth icon starts the next.
    for (int column = 0; column < 8; ++column)
        EXPECT_EQ(icons[column], (Rect{21 + 75 * column, 405, 53 + 75 * column, 437}));
    // A ninth icon in the bottom row would start at 21 + 8 * 75 = 621 and end at 653, past the
    // screen's 640. So it goes back to the left, one cell up: 405 - 75 = 330.
    EXPECT_EQ(icons[8], (Rect{21, 330, 53, 362}));
    for (const Rect& icon : icons) {
        // The long caption wraps to three lines below its icon. In the bottom row it must end
        // within the screen's 480 pixels, and in the row above by 405, where the icons below it
        // begin.
        const IconTitle title = layoutIconTitle(icon, windows[0].caption);
        EXPECT_EQ(title.lines.size(), 3u);
        EXPECT_LE(title.rect.bottom, icon.top == 405 ? 480 : 405) << "the title is whole";
    }
}

TEST_F(MachineTest, AStandInOfAnotherClassModuleIsListedUnderThatModule)
{
    Machine& m = boot();
    program("C:\\WINDOWS\\SYSTEM\\WINOLDAP.MOD", {"library=yes"});
    // dos=yes gives the window to WINOLDAP.MOD, the module behind the windows of DOS programs, so
    // looking for it under the program's own path finds nothing.
    program("C:\\APPS\\DOSAPP.EXE", {"dos=yes", "title=DOS"});
    m.start("C:\\APPS\\DOSAPP.EXE");
    EXPECT_EQ(windowsOf("C:\\WINDOWS\\SYSTEM\\WINOLDAP.MOD").size(), 1u);
    EXPECT_TRUE(windowsOf("C:\\APPS\\DOSAPP.EXE").empty());
}

// --- The end of the session ---

TEST_F(MachineTest, AProgramThatRefusesKeepsTheSessionGoing)
{
    Machine& m = boot();
    program("C:\\APPS\\STUBBORN.EXE", {"refuse-end=yes"});
    m.start("C:\\APPS\\STUBBORN.EXE");
    EXPECT_FALSE(m.endSession());
    EXPECT_TRUE(m.booted());
    EXPECT_EQ(m.module("C:\\APPS\\STUBBORN.EXE").running, 1);
    // Only the word "refused" is looked for, so the rest of the transcript line may be worded
    // freely.
    EXPECT_NE(std::find_if(transcript.begin(), transcript.end(),
                           [](const std::string& line) {
                               return line.find("refused") != std::string::npos;
                           }),
              transcript.end());
}

TEST_F(MachineTest, TheEndOfTheSessionEndsEveryTaskAndEmptiesTheDesktop)
{
    Machine& m = boot(kTestPrograms);
    program("C:\\APPS\\A.EXE", {"windows=3"});
    m.start("C:\\APPS\\A.EXE");
    EXPECT_TRUE(m.endSession());
    EXPECT_FALSE(m.booted());
    EXPECT_TRUE(m.desktop().windows.empty());
    // The machine can still be asked about a module once the session is over. Program Manager is a
    // task like the others and must have ended too.
    EXPECT_EQ(m.module("C:\\APPS\\A.EXE").running, 0);
    EXPECT_EQ(m.module("C:\\WINDOWS\\PROGMAN.EXE").running, 0);
}

TEST_F(MachineTest, ABootReportsNoTroubleWithAWinIniThatCanBeUsed)
{
    Machine& m = boot();
    ASSERT_TRUE(m.profileWrite("windows", "run", ""));
    // This second boot is the one that meets the WIN.INI written just above. The transcript still
    // holds the lines of the first boot, so the loop checks both.
    m.boot();
    for (const std::string& line : transcript)
        EXPECT_EQ(line.find("warning"), std::string::npos) << line;
}

TEST_F(MachineTest, AWinIniThatIsASymbolicLinkIsNeitherReadNorWritten)
{
    Machine& m = boot();
    ASSERT_TRUE(m.profileWrite("windows", "BorderWidth", "3"));
    // The target lies beside the folder of drive C, so it belongs to no DOS drive, and a link is
    // the only way the machine could reach it from C:\OTHER.
    std::filesystem::path outside = drivesRoot() / "OUTSIDE.INI";
    const std::string outsideText = "[windows]\r\nBorderWidth=9\r\n";
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the machine boots.
    std::ofstream(outside, std::ios::binary) << outsideText;
    std::filesystem::create_directories(drivesRoot() / "C" / "OTHER");
    std::filesystem::create_symlink(outside, drivesRoot() / "C" / "OTHER" / "WIN.INI");
    MachineSettings settings;
    settings.windowsDirectory = "C:\\OTHER";
    m.setSettings(settings);
    m.boot();
    // Following the link would give 9, and staying with the old Windows directory would give the 3
    // written first. No value at all rules out both.
    EXPECT_EQ(m.profileRead("windows", "BorderWidth"), std::nullopt);
    EXPECT_FALSE(m.profileWrite("windows", "BorderWidth", "5"));
    std::ifstream in(outside, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), outsideText);
}

// --- Drive Z: ---

TEST_F(MachineTest, OnlyAMachineWithTheHostDriveSeesTheHostsFilesOnZ)
{
    TempFolder host;
    host.write("Host.txt", "host text");
    // Gives the host's file its DOS name on drive Z:, which is passed to the reader as its command
    // line.
    std::optional<DosPath> name = hostDosPath(host.path() / "Host.txt");
    ASSERT_TRUE(name);
    Machine& m = boot({{"READER", ReaderMain, nullptr}});
    program("C:\\APPS\\READER.EXE", {"builtin=READER"});

    // Without the host drive the reader itself starts, as it lies on C:, but it cannot open the
    // file. Starting a program from Z: gives 3, path not found, since the whole drive is absent.
    EXPECT_GE(m.start("C:\\APPS\\READER.EXE " + name->text()), 32u);
    EXPECT_EQ(m.profileRead("test", "read"), "cannot open");
    EXPECT_EQ(m.start("Z:\\USR\\BIN\\XCLOCK"), 3u);

    MachineSettings settings;
    settings.hostDriveZ = true;
    m.setSettings(settings);
    m.boot();
    EXPECT_GE(m.start("C:\\APPS\\READER.EXE " + name->text()), 32u);
    EXPECT_EQ(m.profileRead("test", "read"), "host text");
    // The host drive can be read but not changed: writing fails with a reason that names the file
    // and the drive, removing fails too, and the host's file keeps its text.
    Outcome written = m.writeFile(name->text(), "changed");
    EXPECT_NE(written.error.find(name->text()), std::string::npos) << written.error;
    EXPECT_NE(written.error.find("drive Z:"), std::string::npos) << written.error;
    EXPECT_FALSE(m.removeFile(name->text()));
    EXPECT_EQ(readHostText(host.path() / "Host.txt"), "host text");
}

// --- The host's applications ---

// A display that holds no windows: enough for the machine to read the host's applications.
class EmptyDisplay : public HostDisplay {
  public:
    std::string name() const override { return ":99"; }
    bool lost() const override { return false; }
    // Returns at once with no window, neither waiting nor calling the function it is given, so a
    // boot on this display cannot hang here.
    std::vector<HostWindowInfo> awaitFirstWindow(int, const std::function<bool()>&) override
    {
        return {};
    }
    std::vector<HostWindowInfo> collectWindows() override { return {}; }
    int serverProcess() const override { return 0; }
    bool askToClose(uint32_t) override { return false; }
    bool showsQuestion(uint32_t) override { return false; }
    void disconnect(uint32_t) override {}
    std::vector<HostClient> takeHostWindows() override { return {}; }
    void idle() override {}
};

// Writes what GetHostApplication gives for the index of its command line, into buffers of an
// item's sizes (64, 128 and 80), as Program Manager asks.
int PASCAL ApplicationReaderMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int)
{
    // These sizes set the limits that the test below tries. A title of 64 characters needs 65
    // bytes with its terminator, and a command of 3 + 125 = 128 characters needs 129, so both are
    // one byte too long.
    char title[64], command[128], directory[80];
    int index = atoi(commandLine);
    char count[8];
    snprintf(count, sizeof count, "%d", GetHostApplicationCount());
    WriteProfileString("test", "count", count);
    if (!GetHostApplication(index, title, sizeof title, command, sizeof command, directory,
                            sizeof directory)) {
        WriteProfileString("test", "application", "none");
        return 0;
    }
    std::string seen = std::string(title) + "|" + command + "|" + directory;
    WriteProfileString("test", "application", seen.c_str());
    // The icon is asked for by the same index, and only after the texts were given. For an
    // application that is refused, the "icon" key therefore keeps whatever it held before. A
    // handle that was given belongs to this program, which destroys it.
    HICON icon = ExtractHostApplicationIcon(instance, index);
    WriteProfileString("test", "icon", icon ? "yes" : "no");
    if (icon) DestroyIcon(icon);
    return 0;
}

TEST_F(MachineTest, TheHostsApplicationsAreReadAtEachBootOnADisplayAndGivenWholeOrNotAtAll)
{
    int reads = 0;
    IconImage icon;
    icon.width = 32;
    icon.height = 32;
    icon.pixels.assign(32 * 32, 0xff00ff00u);
    // Calculator is the only one with an icon. The last two are too long by one byte, the title in
    // one and the command in the other, and must be refused rather than cut short.
    std::vector<HostApplication> applications = {
        {"Calculator", "Z:\\USR\\BIN\\XCALC", "", icon},
        {"Terminal", "Z:\\USR\\BIN\\XTERM -e top", "Z:\\HOME\\ME", std::nullopt},
        {std::string(64, 'T'), "Z:\\USR\\BIN\\LONG", "", std::nullopt},
        {"Long Command", "Z:\\" + std::string(125, 'C'), "", std::nullopt}};
    Machine& m = boot({{"APPREADER", ApplicationReaderMain, nullptr}});
    program("C:\\APPS\\APPREADER.EXE", {"builtin=APPREADER"});
    m.setHostApplicationSource([&] {
        ++reads;
        return applications;
    });
    m.boot();
    ASSERT_GE(m.start("C:\\APPS\\APPREADER.EXE 0"), 32u);
    EXPECT_EQ(reads, 0) << "the simulated machine asked for the host's applications";
    EXPECT_EQ(m.profileRead("test", "count"), "0");
    EXPECT_EQ(m.profileRead("test", "application"), "none");

    EmptyDisplay display;
    m.setHostDisplay(&display);
    struct Case {
        const char* index;
        const char* application;
        const char* icon;
    };
    // Indexes 0 to 3 exist, 4 is one past the end and -1 lies before the start. The count stays 4,
    // because an application too long to be given is still counted.
    for (const Case& c : {Case{"0", "Calculator|Z:\\USR\\BIN\\XCALC|", "yes"},
                          Case{"1", "Terminal|Z:\\USR\\BIN\\XTERM -e top|Z:\\HOME\\ME", "no"},
                          Case{"2", "none", ""}, Case{"3", "none", ""}, Case{"4", "none", ""},
                          Case{"-1", "none", ""}}) {
        m.boot();
        // Clears the answer of the round before, since the program leaves this key alone when it
        // gets no application.
        m.profileWrite("test", "icon", "");
        ASSERT_GE(m.start(std::string("C:\\APPS\\APPREADER.EXE ") + c.index), 32u) << c.index;
        EXPECT_EQ(m.profileRead("test", "count"), "4") << c.index;
        EXPECT_EQ(m.profileRead("test", "application"), c.application) << c.index;
        EXPECT_EQ(m.profileRead("test", "icon"), c.icon) << c.index;
    }
    // Six cases with one boot each make six reads; the boots before the display was set added
    // none.
    EXPECT_EQ(reads, 6) << "the host's applications are read anew at each boot";
    // The display is a local that dies with this test body, while the machine lives until
    // TearDown, so its pointer has to be taken back first.
    m.setHostDisplay(nullptr);
}

} // namespace
} // namespace plat::test
