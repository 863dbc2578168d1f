// The host's applications as Program Manager gets them: read at each boot on a display only,
// and each given whole into an item's buffers or not at all.
#include "core/machine_fixture.h"
#include "core/recorder_program.h"

namespace plat::test {
namespace {

using HostApplications = MachineTest;

// A display that holds no windows: enough for the machine to read the host's applications.
class EmptyDisplay : public HostDisplay {
  public:
    std::string name() const override { return ":99"; }
    bool lost() const override { return false; }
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
    HICON icon = ExtractHostApplicationIcon(instance, index);
    WriteProfileString("test", "icon", icon ? "yes" : "no");
    if (icon) DestroyIcon(icon);
    return 0;
}

TEST_F(HostApplications, TheHostsApplicationsAreReadAtEachBootOnADisplayAndGivenWholeOrNotAtAll)
{
    int reads = 0;
    std::vector<HostApplication> applications = {
        {"Calculator", "Z:\\USR\\BIN\\XCALC", "", {"/icons/xcalc.png"}},
        {"Terminal", "Z:\\USR\\BIN\\XTERM -e top", "Z:\\HOME\\ME", {}},
        {std::string(64, 'T'), "Z:\\USR\\BIN\\LONG", "", {}},
        {"Long Command", "Z:\\" + std::string(125, 'C'), "", {}}};
    Machine& m = boot({{"APPREADER", ApplicationReaderMain, nullptr}});
    program("C:\\APPS\\APPREADER.EXE", {"builtin=APPREADER"});
    m.setHostApplicationSource([&] {
        ++reads;
        return applications;
    });
    m.setHostIconReader([](const std::vector<std::filesystem::path>&) { return IconReading{}; });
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
    for (const Case& c : {Case{"0", "Calculator|Z:\\USR\\BIN\\XCALC|", "yes"},
                          Case{"1", "Terminal|Z:\\USR\\BIN\\XTERM -e top|Z:\\HOME\\ME", "no"},
                          Case{"2", "none", ""}, Case{"3", "none", ""}, Case{"4", "none", ""},
                          Case{"-1", "none", ""}}) {
        m.boot();
        m.profileWrite("test", "icon", "");
        ASSERT_GE(m.start(std::string("C:\\APPS\\APPREADER.EXE ") + c.index), 32u) << c.index;
        EXPECT_EQ(m.profileRead("test", "count"), "4") << c.index;
        EXPECT_EQ(m.profileRead("test", "application"), c.application) << c.index;
        EXPECT_EQ(m.profileRead("test", "icon"), c.icon) << c.index;
    }
    EXPECT_EQ(reads, 6) << "the host's applications are read anew at each boot";
    m.setHostDisplay(nullptr);
}

// Takes the icon of every host application, as Program Manager does, and draws only the one of
// the index its command line gives, twice.
thread_local HICON drawnIcon;

LRESULT CALLBACK IconDrawerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PAINT) {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(hwnd, &paint);
        DrawIcon(dc, 0, 0, drawnIcon);
        DrawIcon(dc, 40, 0, drawnIcon);
        EndPaint(hwnd, &paint);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

int PASCAL IconDrawerMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int)
{
    const int shown = atoi(commandLine);
    for (int i = 0; i < GetHostApplicationCount(); ++i) {
        HICON icon = ExtractHostApplicationIcon(instance, i);
        if (i == shown) drawnIcon = icon;
    }
    MakeTestWindow(instance, "IconDrawer", IconDrawerProc);
    return RunLoop();
}

// Of a host with thousands of applications only the icons that are drawn are read, each once;
// a refused file is told in the transcript.
TEST_F(HostApplications, AnIconIsReadOnlyWhenItIsFirstDrawn)
{
    std::vector<HostApplication> applications;
    for (int i = 0; i < 10000; ++i)
        applications.push_back({"App " + std::to_string(i),
                                "Z:\\USR\\BIN\\APP",
                                "",
                                {"/icons/app" + std::to_string(i) + ".png"}});
    std::vector<std::filesystem::path> read;
    Machine& m = boot({{"ICONDRAWER", IconDrawerMain, nullptr}});
    program("C:\\APPS\\ICONS.EXE", {"builtin=ICONDRAWER"});
    m.setHostApplicationSource([&] { return applications; });
    m.setHostIconReader([&](const std::vector<std::filesystem::path>& files) {
        read.insert(read.end(), files.begin(), files.end());
        IconImage image{32, 32, std::vector<uint32_t>(32 * 32, 0xFF00FF00u)};
        return IconReading{image, "the icon " + files.front().string() + " is refused"};
    });
    EmptyDisplay display;
    m.setHostDisplay(&display);
    m.boot();
    ASSERT_GE(m.start("C:\\APPS\\ICONS.EXE 4321"), 32u);
    EXPECT_EQ(read, std::vector<std::filesystem::path>{"/icons/app4321.png"});
    EXPECT_EQ(std::count(transcript.begin(), transcript.end(),
                         "warning: the icon /icons/app4321.png is refused"),
              1);
    m.setHostDisplay(nullptr);
}

} // namespace
} // namespace plat::test
