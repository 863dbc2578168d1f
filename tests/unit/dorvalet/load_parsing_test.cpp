// How loading reads a window key back: the numbers of the value one at a time, and the test of
// whether Windows starts a recorded program by itself from its start-up list.
#include "task_fixture.h"

#include "session/load.h"

#include <string>

namespace dorvalet::test {
namespace {

struct NumberCase {
    const char* text;
    int16_t number;
    const char* rest; // what the cursor points at afterwards
};

// One case a row reads better as a table than as clang-format would pack it.
// clang-format off
const NumberCase kNumberCases[] = {
    {"3 -4 -4", 3, "-4 -4"},
    {"-4", -4, ""},
    {"+7 1", 7, "1"},
    {"\t\v\r9 1", 9, "1"},     // blanks other than the space are skipped
    {" 5", 0, "5"},            // the space ends an empty number
    {"12abc 5", 12, "5"},      // the digits end at the first other byte
    {"abc", 0, ""},
    {"", 0, ""},
    {"--5", 0, ""},            // one sign only
    {"32767", 32767, ""},
    {"32768", -32768, ""},     // kept to 16 bits
    {"65535", -1, ""},
    {"-32769", 32767, ""},
    {"4294967297", 1, ""},     // accumulated in 32 bits
    {"-4294967295", 1, ""},
};
// clang-format on

std::ostream& operator<<(std::ostream& out, const NumberCase& c)
{
    return out << testing::PrintToString(c.text);
}

class NextNumberTest : public TaskTest, public testing::WithParamInterface<NumberCase> {};

TEST_P(NextNumberTest, ReadsOneNumberAndMovesBehindIt)
{
    const NumberCase& c = GetParam();
    bootWithProbe();
    int16_t number = 0x5555;
    std::string rest;
    runInTask([&] {
        char value[64];
        std::snprintf(value, sizeof value, "%s", c.text);
        char* cursor = value;
        number = NextNumber(&cursor);
        rest = cursor;
    });
    EXPECT_EQ(number, c.number) << "reading \"" << c.text << "\"";
    EXPECT_EQ(rest, c.rest) << "reading \"" << c.text << "\"";
}

INSTANTIATE_TEST_SUITE_P(Values, NextNumberTest, testing::ValuesIn(kNumberCases));

struct StartupCase {
    const char* name;
    const char* list;
    const char* path;
    BOOL started;
};

// The Windows directory is C:\WINDOWS.
const StartupCase kStartupCases[] = {
    {"CLOCK.EXE", "CLOCK.EXE ", "C:\\WINDOWS\\CLOCK.EXE", 1},
    {"CLOCK.EXE", "NOTEPAD.EXE,CLOCK.EXE", "C:\\WINDOWS\\CLOCK.EXE", 1},
    {"CLOCK.EXE", "NOTEPAD.EXE CLOCK.EXE", "C:\\WINDOWS\\CLOCK.EXE", 1},
    {"CLOCK.EXE", "LOAD=CLOCK.EXE", "C:\\WINDOWS\\CLOCK.EXE", 1},
    {"CLOCK", " CLOCK", "C:\\WINDOWS\\CLOCK.EXE", 1},
    {"CLOCK", "CLOCKS ", "C:\\WINDOWS\\CLOCK.EXE", 1},
    {"CLOCK.EXE", "XCLOCK.EXE ", "C:\\WINDOWS\\CLOCK.EXE", 0},
    {"CLOCK.EXE", "C:\\OTHER\\CLOCK.EXE ", "C:\\WINDOWS\\CLOCK.EXE", 0},
    {"CLOCK.EXE", "XCLOCK.EXE CLOCK.EXE", "C:\\WINDOWS\\CLOCK.EXE", 1},
    {"CLOCK.EXE", "CLOCK.EXE ", "D:\\APPS\\CLOCK.EXE", 0},
    {"CLOCK.EXE", "CLOCK.EXE ", "C:\\WINDOWS\\SYSTEM\\CLOCK.EXE", 0},
    {"CLOCK.EXE", "CLOCK.EXE ", "C:\\windows\\CLOCK.EXE", 0},
    {"clock.exe", "CLOCK.EXE ", "C:\\WINDOWS\\clock.exe", 0},
    {"A,A", "XA,A,A", "C:\\WINDOWS\\A,A", 1}, // overlapping: the later occurrence is delimited
    {"", "X", "C:\\WINDOWS\\", 1},            // an empty name stands at the start of any list
    {"", "X", "D:\\X\\", 0},
    {"CLOCK.EXE", "", "C:\\WINDOWS\\CLOCK.EXE", 0},
};

std::ostream& operator<<(std::ostream& out, const StartupCase& c)
{
    return out << testing::PrintToString(c.name) << " in " << testing::PrintToString(c.list)
               << " for " << testing::PrintToString(c.path);
}

class StartedBySystemTest : public TaskTest, public testing::WithParamInterface<StartupCase> {};

TEST_P(StartedBySystemTest, NeedsADelimitedNameAndTheWindowsDirectory)
{
    const StartupCase& c = GetParam();
    bootWithProbe();
    BOOL started = 7;
    runInTask([&] { started = IsStartedBySystem(c.name, c.list, c.path); });
    EXPECT_EQ(started, c.started) << "\"" << c.name << "\" in \"" << c.list << "\" for " << c.path;
}

INSTANTIATE_TEST_SUITE_P(Values, StartedBySystemTest, testing::ValuesIn(kStartupCases));

// At the root of a drive the Windows directory is C:\, and the directory cut from C:\CLOCK.EXE
// is C:, so a program there never counts as started by Windows.
class WindowsDirectoryAtRootTest : public TaskTest {};

TEST_F(WindowsDirectoryAtRootTest, NoProgramCountsAsStartedByWindows)
{
    plat::Machine& m = bootWithProbe();
    plat::MachineSettings atRoot;
    atRoot.windowsDirectory = "C:\\";
    m.setSettings(atRoot);
    m.boot();
    BOOL started = 7;
    runInTask([&] { started = IsStartedBySystem("CLOCK.EXE", "CLOCK.EXE ", "C:\\CLOCK.EXE"); });
    EXPECT_EQ(started, 0);
}

} // namespace
} // namespace dorvalet::test
