// The StartUp group as both programs find it in PROGMAN.INI: Program Manager starts its items
// when Windows starts, and Dorvalet leaves those programs out of its restore. The two must agree
// on every list, or a program is started twice or not brought back at all.
#include "dorvalet/task_fixture.h"

#include "progman.h"
#include "session/startup_group.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace dorvalet::test {
namespace {

const char kMail[] = "C:\\APPS\\MAIL.EXE";

struct StartupCase {
    const char* what;
    const char* key;   // the StartUp group's key in [Groups]
    int pathLength;    // of the StartUp group file's full name; 0 for C:\WINDOWS\STARTUP.GRP
    int groupsBefore;  // other group files listed before it
    bool brokenBefore; // a broken group file listed before them, which does not count
    bool isStartup;
};

// clang-format off
const StartupCase kStartupCases[] = {
    {"Group1",                           "Group1",  0,  0,  false, true},
    {"GROUP1",                           "GROUP1",  0,  0,  false, true},
    {"Group01 is group 1",               "Group01", 0,  0,  false, true},
    {"group1 in small letters",          "group1",  0,  0,  false, false},
    {"GroupA",                           "GroupA",  0,  0,  false, false},
    {"Group without a number",           "Group",   0,  0,  false, false},
    {"Group0",                           "Group0",  0,  0,  false, false},
    {"Group12345 has too many digits",   "Group12345", 0, 0, false, false},
    {"a file name of 79 characters",     "Group1",  79, 0,  false, true},
    {"a file name of 80 characters",     "Group1",  80, 0,  false, false},
    {"a file name of 90 characters",     "Group1",  90, 0,  false, false},
    {"the 16th group",                   "Group20", 0,  15, false, true},
    {"the 17th group",                   "Group20", 0,  16, false, false},
    {"the 17th listed after a broken one", "Group20", 0, 15, true, true},
};
// clang-format on

std::ostream& operator<<(std::ostream& out, const StartupCase& c)
{
    return out << c.what;
}

// A full DOS name of exactly length characters, C:\D\...\STARTUP.GRP, in folders of eight
// letters at most.
std::string pathOfLength(int length)
{
    std::string path = "C:\\";
    int rest = length - 3 - int(std::strlen("STARTUP.GRP"));
    for (char letter = 'A'; rest > 0; ++letter) {
        // A folder and its backslash take folder + 1 characters; one character left over would
        // fit no folder.
        int folder = std::min(8, rest - 1);
        if (rest - (folder + 1) == 1) --folder;
        path += std::string(std::size_t(folder), letter) + "\\";
        rest -= folder + 1;
    }
    return path + "STARTUP.GRP";
}

std::string groupText(const std::string& name, const char* command)
{
    std::string text = "Program Manager group 1\r\nName=" + name + "\r\n";
    if (command != nullptr)
        text += "[Item]\r\nDescription=" + name + "\r\nCommand=" + command + "\r\n";
    return text;
}

class StartupAgreementTest : public TaskTest, public testing::WithParamInterface<StartupCase> {
  protected:
    // Writes the groups and PROGMAN.INI for the case, and boots with the real Program Manager.
    plat::Machine& bootWithGroups(const StartupCase& c)
    {
        plat::Machine& m = bootWithProbe({{"PROGMAN", ProgmanMain, progmanResources}});
        program("C:\\WINDOWS\\PROGMAN.EXE", {"builtin=PROGMAN"});
        program(kMail, {"title=Mail"});
        std::string ini = "[Groups]\r\n";
        if (c.brokenBefore) {
            EXPECT_TRUE(m.writeFile("C:\\WINDOWS\\BROKEN.GRP", "not a group\r\n"));
            ini += "Group30=C:\\WINDOWS\\BROKEN.GRP\r\n";
        }
        for (int i = 0; i < c.groupsBefore; ++i) {
            std::string path = "C:\\WINDOWS\\OTHER" + std::to_string(i) + ".GRP";
            EXPECT_TRUE(m.writeFile(path, groupText("Other " + std::to_string(i), nullptr)));
            ini += "Group" + std::to_string(40 + i) + "=" + path + "\r\n";
        }
        std::string path =
            c.pathLength == 0 ? "C:\\WINDOWS\\STARTUP.GRP" : pathOfLength(c.pathLength);
        EXPECT_TRUE(c.pathLength == 0 || int(path.size()) == c.pathLength) << path;
        makeFolders(path);
        EXPECT_TRUE(m.writeFile(path, groupText("StartUp", kMail)));
        ini += std::string(c.key) + "=" + path + "\r\n";
        EXPECT_TRUE(m.writeFile("C:\\WINDOWS\\PROGMAN.INI", ini));
        m.boot();
        // Program Manager tells of each group file it cannot use, one box at a time.
        for (int told = 0; m.topBox() && told < 4; ++told) EXPECT_TRUE(m.answer("OK"));
        EXPECT_FALSE(m.topBox()) << "Program Manager still asks";
        return m;
    }

  private:
    void makeFolders(const std::string& dosPath)
    {
        std::filesystem::path folder = drivesRoot() / "C";
        std::size_t at = 3;
        for (std::size_t slash; (slash = dosPath.find('\\', at)) != std::string::npos;
             at = slash + 1)
            folder /= dosPath.substr(at, slash - at);
        std::filesystem::create_directories(folder);
    }
};

TEST_P(StartupAgreementTest, ProgramManagerStartsWhatDorvaletLeavesOut)
{
    const StartupCase& c = GetParam();
    plat::Machine& m = bootWithGroups(c);
    bool startedByProgramManager = m.module(kMail).started > 0;
    bool leftOutByDorvalet = false;
    runInTask([&] {
        char list[512] = "";
        AppendStartupGroup(list, sizeof list);
        leftOutByDorvalet = std::strstr(list, kMail) != nullptr;
    });
    EXPECT_EQ(startedByProgramManager, c.isStartup) << c.what;
    EXPECT_EQ(leftOutByDorvalet, c.isStartup) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Lists, StartupAgreementTest, testing::ValuesIn(kStartupCases));

} // namespace
} // namespace dorvalet::test
