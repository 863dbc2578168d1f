// Dorvalet on a WIN.INI that a user has edited by hand, each case with what the user sees: which
// programs come back and how, which boxes come up, and what the next save writes. Whatever the
// file holds, the restore and the save run to their end, and nothing is read or written outside
// a buffer (the sanitizer builds run these too).
#include "dorvalet_world.h"

#include <functional>
#include <map>

namespace reliability {
namespace {

constexpr const char* kCalc = "C:\\APPS\\CALC.EXE";
constexpr const char* kWrite = "C:\\APPS\\WRITE.EXE";
constexpr const char* kCardfile = "C:\\APPS\\CARDFILE.EXE";
constexpr const char* kNotepad = "C:\\WINDOWS\\NOTEPAD.EXE";

std::string lines(std::initializer_list<std::string> all)
{
    std::string text;
    for (const std::string& line : all) text += line + "\r\n";
    return text;
}

std::string sessionSection(int windows, const std::string& value)
{
    std::string text = "[Dorvalet]\r\nAutosave=1\r\n";
    for (int i = 0; i < windows; ++i) text += "Win" + std::to_string(i) + "=" + value + "\r\n";
    return text;
}

struct HostileCase {
    const char* what;
    std::function<std::string()> ini;
    // The boxes that come up during the restore, in order; each is answered OK.
    std::vector<std::string> boxes;
    // How often each program was started since Windows started.
    std::map<std::string, int> started;
    // What else the user sees once the restore is done, and after the session has ended.
    std::function<void(DorvaletWorld&)> afterRestore = {};
    std::function<void(DorvaletWorld&)> afterSave = {};
    // What the world holds besides WIN.INI.
    std::function<void(DorvaletWorld&)> prepare = {};
};

std::ostream& operator<<(std::ostream& out, const HostileCase& c)
{
    return out << c.what;
}

void expectWindow(DorvaletWorld& world, const char* module, bool visible, plat::Rect rect)
{
    std::vector<plat::WindowView> windows = world.windowsOf(module);
    ASSERT_EQ(windows.size(), 1u) << module;
    EXPECT_EQ(windows[0].visible, visible) << module;
    EXPECT_EQ(windows[0].rect, rect) << module;
}

// The section holds what the save wrote and nothing else: the two settings, then the windows.
void expectSavedWindows(DorvaletWorld& world, std::size_t windows)
{
    std::vector<std::string> keys = world.machine().profileKeys("Dorvalet");
    ASSERT_EQ(keys.size(), 2 + windows);
    EXPECT_EQ(keys[0], "Autosave");
    EXPECT_EQ(keys[1], "Autoload");
    for (std::size_t i = 0; i < windows; ++i) EXPECT_EQ(keys[2 + i], "Win" + std::to_string(i));
}

std::string textBefore(const std::string& text, const std::string& marker)
{
    return text.substr(0, text.find(marker));
}

constexpr const char* kOutsideProgram = "MZ Windows 3.x program\r\ntitle=Outside\r\n";

const std::string kBigSection = [] {
    std::string text = "[Padding]\r\n";
    for (int i = 0; text.size() < 1024 * 1024; ++i)
        text += "Key" + std::to_string(i) + "=" + std::string(40, 'x') + "\r\n";
    return text;
}();

const std::string kManySections = [] {
    std::string text;
    for (int i = 0; i < 10000; ++i)
        text += "[Section" + std::to_string(i) + "]\r\nk=" + std::to_string(i) + "\r\n";
    return text;
}();

const HostileCase kCases[] = {
    // Its value is read cut to 255 characters, which leave no file name.
    {"a window key of 10,000 characters",
     [] {
         return sessionSection(0, "") + "Win0=C:\\APPS\\" + std::string(10000, 'A') +
                ".EXE 1 0 0 10 10\r\n" + "Win1=C:\\APPS\\CALC.EXE 1 10 10 300 200\r\n" +
                std::string(10000, 'K') + "=a key name as long\r\n";
     },
     {},
     {{kCalc, 1}},
     [](DorvaletWorld& world) {
         expectWindow(world, kCalc, true, {10, 10, 300, 200});
     },
     [](DorvaletWorld& world) { expectSavedWindows(world, 2); }},

    // The first 256 are restored.
    {"300 window keys",
     [] { return sessionSection(300, "C:\\APPS\\CALC.EXE 1 10 10 300 200"); },
     {},
     {{kCalc, 256}},
     [](DorvaletWorld& world) { EXPECT_EQ(world.windowsOf(kCalc).size(), 256u); },
     [](DorvaletWorld& world) { expectSavedWindows(world, 256); }},

    // Each keeps its low 16 bits, and junk after the digits is ignored; a right edge left of its
    // left edge leaves the window empty there.
    {"numbers out of 16 bits and with junk",
     [] {
         return sessionSection(0, "") + lines({"Win0=C:\\APPS\\CALC.EXE 1 70000 -70000 12abc +40",
                                               "Win1=C:\\APPS\\WRITE.EXE 3junk 1 2 3 4",
                                               "Win2=C:\\APPS\\CARDFILE.EXE 99999 10 10 300 200"});
     },
     {},
     {{kCalc, 1}, {kWrite, 1}, {kCardfile, 1}},
     [](DorvaletWorld& world) {
         expectWindow(world, kCalc, true, {4464, -4464, 4464, 40});
         expectWindow(world, kWrite, true, {-4, -4, 644, 484});
         EXPECT_EQ(world.windowsOf(kWrite).at(0).state, plat::ShowState::Maximized);
         expectWindow(world, kCardfile, true, {10, 10, 300, 200});
     },
     [](DorvaletWorld& world) {
         EXPECT_EQ(world.machine().profileRead("Dorvalet", "Win1"),
                   "C:\\APPS\\CALC.EXE 1 4464 -4464 4464 40");
     }},

    // Each is left out.
    {"values without their numbers or file name",
     [] {
         return sessionSection(0, "") +
                lines({"Win0=C:\\APPS\\WRITE.EXE", "Win1=C:\\APPS\\WRITE.EXE 1 2 3 4",
                       "Win2=\" C:\\APPS\\WRITE.EXE 1 2 3 4 5\"",
                       "Win3=C:\\APPS\\CALC.EXE 1 1 2 3 4",
                       "Win5=C:\\APPS\\CARDFILE.EXE 1 1 2 3 4"});
     },
     {},
     {{kCalc, 1}, {kWrite, 0}, {kCardfile, 0}},
     [](DorvaletWorld& world) {
         expectWindow(world, kCalc, true, {1, 2, 3, 4});
     }},

    // They are started as WinExec finds them; the window stays hidden.
    {"names without a backslash",
     [] {
         return sessionSection(0, "") +
                lines({"Win0=NOTEPAD.EXE 1 10 10 300 200", "Win1=CALC.EXE 1 10 10 300 200",
                       "Win2=C:\\APPS\\WRITE.EXE 1 20 20 200 200"});
     },
     {"Error executing 'CALC.EXE': File not found"},
     {{kNotepad, 1}, {kCalc, 0}, {kWrite, 1}},
     [](DorvaletWorld& world) {
         EXPECT_FALSE(world.windowsOf(kNotepad).at(0).visible);
         expectWindow(world, kWrite, true, {20, 20, 200, 200});
     },
     [](DorvaletWorld& world) {
         EXPECT_EQ(world.machine().profileRead("Dorvalet", "Win1"),
                   std::string(kWrite) + " 1 20 20 200 200")
             << "the next save leaves out the window that was never shown";
         EXPECT_EQ(world.machine().profileRead("Dorvalet", "Win2"), std::nullopt);
     }},

    // The filter sees its first 511, Windows all of it.
    {"a load line of 600 characters",
     [] {
         std::string names;
         while (names.size() < 520) names += "NOTHERE.EXE ";
         return lines({"[windows]", "load=" + names + "C:\\APPS\\CALC.EXE"}) +
                sessionSection(1, "C:\\APPS\\CALC.EXE 1 10 10 300 200");
     },
     {},
     {{kCalc, 2}},
     [](DorvaletWorld& world) {
         std::string before = world.machine().profileRead("windows", "load").value_or("");
         ASSERT_GT(before.size(), 511u);
         uint16_t dorvalet = world.windowsOf(kDorvalet).at(0).handle;
         ASSERT_TRUE(bool(world.machine().openMenu(dorvalet, "Autoload")));
         EXPECT_EQ(world.machine().profileRead("windows", "load"), before)
             << "a line that may have been read cut is never written back";
     },
     [](DorvaletWorld& world) {
         EXPECT_EQ(world.machine().profileRead("Dorvalet", "Autoload"), "1");
     }},

    // The save rewrites the session section and no other byte.
    {"a WIN.INI of 1 MB",
     [] { return kBigSection + sessionSection(1, "C:\\APPS\\CALC.EXE 1 10 10 300 200"); },
     {},
     {{kCalc, 1}},
     [](DorvaletWorld& world) {
         expectWindow(world, kCalc, true, {10, 10, 300, 200});
     },
     [](DorvaletWorld& world) {
         EXPECT_EQ(textBefore(world.iniText(), "[Dorvalet]"), kBigSection);
         expectSavedWindows(world, 2);
     }},

    // The session section is among them.
    {"a WIN.INI of 10,000 sections",
     [] {
         std::size_t middle = kManySections.find("[Section5000]");
         return kManySections.substr(0, middle) +
                sessionSection(1, "C:\\APPS\\CALC.EXE 1 10 10 300 200") +
                kManySections.substr(middle);
     },
     {},
     {{kCalc, 1}},
     {},
     [](DorvaletWorld& world) {
         EXPECT_EQ(textBefore(world.iniText(), "[Dorvalet]"), kManySections)
             << "the section moves to the end, every other line stays";
         EXPECT_EQ(world.machine().profileRead("Section9999", "k"), "9999");
         expectSavedWindows(world, 2);
     }},

    // A value that reads as empty text is skipped, the rest restore.
    {"binary bytes and NULs",
     [] {
         using namespace std::string_literals;
         return "[\x80\xff]\r\n\x01\x02=\0\0\r\n"s + sessionSection(0, "") +
                "Win0=\0C:\\APPS\\WRITE.EXE 1 1 2 3 4\r\n"s +
                "Win1=C:\\APPS\\CA\xffLC.EXE 1 1 2 3 4\r\n"s +
                "Win2=C:\\APPS\\CALC.EXE\x01 1 1 2 3 4\r\n"s +
                "Win3=C:\\APPS\\CARDFILE.EXE 1 10 10 300 200\0 junk\r\n"s +
                "Win4=C:\\APPS\\WRITE.EXE 1 10\0 10 300 200\r\n"s;
     },
     {"Error executing 'C:\\APPS\\CA\xffLC.EXE': File not found",
      "Error executing 'C:\\APPS\\CALC.EXE\x01': Path not found"},
     {{kWrite, 0}, {kCalc, 0}, {kCardfile, 1}},
     [](DorvaletWorld& world) {
         expectWindow(world, kCardfile, true, {10, 10, 300, 200});
     }},

    // It is not followed: the program is not found.
    {"a symbolic link out of the world",
     [] {
         return sessionSection(0, "") +
                lines({"Win0=C:\\APPS\\LINK.EXE 1 1 2 3 4", "Win1=C:\\OUT\\OUT.EXE 1 1 2 3 4",
                       "Win2=C:\\APPS\\CALC.EXE 1 1 2 3 4"});
     },
     {"Error executing 'C:\\APPS\\LINK.EXE': File not found",
      "Error executing 'C:\\OUT\\OUT.EXE': File not found"},
     {{kCalc, 1}, {"C:\\APPS\\LINK.EXE", 0}, {"C:\\OUT\\OUT.EXE", 0}},
     [](DorvaletWorld& world) {
         expectWindow(world, kCalc, true, {1, 2, 3, 4});
     },
     [](DorvaletWorld& world) {
         EXPECT_EQ(slurp(world.outsideFolder() / "OUT.EXE"), kOutsideProgram);
         EXPECT_EQ(std::distance(std::filesystem::directory_iterator(world.outsideFolder()),
                                 std::filesystem::directory_iterator()),
                   1);
     },
     [](DorvaletWorld& world) {
         std::filesystem::path outside = world.outsideFolder();
         std::filesystem::create_directories(outside);
         std::ofstream(outside / "OUT.EXE", std::ios::binary) << kOutsideProgram;
         std::filesystem::create_symlink(outside / "OUT.EXE",
                                         world.drives() / "C" / "APPS" / "LINK.EXE");
         std::filesystem::create_directory_symlink(outside, world.drives() / "C" / "OUT");
     }},

    // They start where they lead, and the window stays hidden; above the root nothing starts.
    {"DOS paths with \"..\"",
     [] {
         return sessionSection(0, "") + lines({"Win0=C:\\APPS\\..\\APPS\\WRITE.EXE 1 1 2 3 4",
                                               "Win1=C:\\..\\..\\ETC\\PASSWD 1 1 2 3 4",
                                               "Win2=..\\APPS\\CALC.EXE 1 1 2 3 4"});
     },
     {"Error executing 'C:\\..\\..\\ETC\\PASSWD': Path not found"},
     {{kWrite, 1}, {kCalc, 1}},
     [](DorvaletWorld& world) {
         EXPECT_FALSE(world.windowsOf(kWrite).at(0).visible);
         EXPECT_FALSE(world.windowsOf(kCalc).at(0).visible);
     }},

    // The first is restored, and the save takes out both, so nothing of the second comes back.
    {"two session sections",
     [] {
         return sessionSection(1, "C:\\APPS\\CALC.EXE 1 10 10 300 200") +
                sessionSection(3, "C:\\APPS\\WRITE.EXE 1 10 10 300 200");
     },
     {},
     {{kCalc, 1}, {kWrite, 0}},
     {},
     [](DorvaletWorld& world) {
         EXPECT_EQ(world.machine().profileKeys("Dorvalet"),
                   (std::vector<std::string>{"Autosave", "Autoload", "Win0", "Win1"}));
         EXPECT_EQ(world.machine().profileRead("Dorvalet", "Win2"), std::nullopt);
     }},
};

class HandEditedWinIni : public ::testing::TestWithParam<HostileCase> {
  protected:
    DorvaletWorld world;
};

TEST_P(HandEditedWinIni, RestoresWhatItCanAndSavesAWellFormedSection)
{
    const HostileCase& c = GetParam();
    if (c.prepare) c.prepare(world);
    world.writeIni(c.ini());
    world.bootAndRestore();
    EXPECT_EQ(world.boxes, c.boxes);
    for (const auto& [module, starts] : c.started)
        EXPECT_EQ(world.machine().module(module).started, starts) << module;
    if (c.afterRestore) c.afterRestore(world);
    world.boxes.clear();
    world.endSession();
    EXPECT_TRUE(world.boxes.empty()) << "Autosave is on: no question";
    EXPECT_FALSE(world.machine().booted());
    EXPECT_TRUE(world.warnings().empty()) << world.warnings().at(0);
    if (c.afterSave) c.afterSave(world);
}

INSTANTIATE_TEST_SUITE_P(Cases, HandEditedWinIni, ::testing::ValuesIn(kCases));

} // namespace
} // namespace reliability
