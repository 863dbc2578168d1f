// The host's applications as Program Manager gets them: read at each boot on a display only,
// and each given whole into an item's buffers or not at all.
#include "core/machine_fixture.h"

namespace plat::test {
namespace {

using HostApplications = MachineTest;

// A display that holds no windows: enough for the machine to read the host's applications.
class EmptyDisplay : public HostDisplay {
  public:
    std::string name() const override { return ":99"; }
    bool lost() const override { return false; }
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
    IconImage icon;
    icon.width = 32;
    icon.height = 32;
    icon.pixels.assign(32 * 32, 0xff00ff00u);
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

} // namespace
} // namespace plat::test
