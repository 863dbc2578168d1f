/*
 * Checks how a world, a host folder with world.ini and a drives folder, is created, checked and
 * configured. The creation tests compare what createWorld writes with the embedded default files.
 * The settings tests send values through applySetting, saveSettings and loadSettings, or load
 * files written by hand. These functions report through a string that is empty on success, so the
 * checks compare it with "" or look in it for the reason.
 */
#include "world.h"

#include "default_world.h"
#include "disk/temp_folder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace fs = std::filesystem;

// Finds an embedded file by a linear search for its exact path. The fallback is a visible text
// rather than an empty one, so a path that is not there fails a comparison instead of passing for
// an empty file.
std::string embeddedText(std::string_view path)
{
    for (std::size_t i = 0; i < cli::defaultWorldFileCount(); ++i) {
        const cli::EmbeddedFile& file = cli::defaultWorldFiles()[i];
        if (file.path == path)
            return std::string(reinterpret_cast<const char*>(file.data), file.size);
    }
    return "(not embedded)";
}

TEST(CreatingAWorld, WritesEveryFileOfTheDefaultWorld)
{
    TempFolder folder;
    // Neither "new" nor "world" exists yet, so createWorld has to make the parent folder as well.
    fs::path world = folder.path() / "new" / "world";
    ASSERT_EQ(cli::createWorld(world), "");
    for (std::size_t i = 0; i < cli::defaultWorldFileCount(); ++i) {
        const cli::EmbeddedFile& file = cli::defaultWorldFiles()[i];
        EXPECT_EQ(readHostText(world / file.path), embeddedText(file.path)) << file.path;
    }
    EXPECT_EQ(cli::checkWorld(world), "");
}

TEST(CreatingAWorld, HoldsTheProgramsAndWinIniOfADefaultMachine)
{
    struct Expected {
        const char* path;
        const char* line;
    };
    // Each line may stand anywhere in its file. The CR LF in front of load= demands that the key
    // begins a line, and the text after it that an empty run= follows directly. The entry for
    // world.ini ends in a bare LF, those for files on the drive in CR LF.
    for (Expected e :
         {Expected{"world.ini", "windows-directory=C:\\WINDOWS\n"},
          Expected{"drives/C/WINDOWS/WIN.INI", "\r\nload=C:\\DORVALET\\DORVALET.EXE\r\nrun=\r\n"},
          Expected{"drives/C/WINDOWS/WIN.INI", "[Dorvalet]\r\n"},
          Expected{"drives/C/WINDOWS/WIN.INI", "Autoload=1\r\n"},
          Expected{"drives/C/WINDOWS/PROGMAN.EXE", "builtin=PROGMAN\r\n"},
          Expected{"drives/C/WINDOWS/PROGMAN.INI", "Group1=C:\\WINDOWS\\MAIN.GRP\r\n"},
          Expected{"drives/C/WINDOWS/MAIN.GRP", "Program Manager group 1\r\n"},
          Expected{"drives/C/WINDOWS/CLOCK.EXE", "title=Clock\r\n"},
          Expected{"drives/C/WINDOWS/NOTEPAD.EXE", "title=Notepad\r\n"},
          Expected{"drives/C/WINDOWS/SYSTEM/USER.EXE", "library=yes\r\n"},
          Expected{"drives/C/WINDOWS/SYSTEM/WINOLDAP.MOD", "library=yes\r\n"},
          Expected{"drives/C/DORVALET/DORVALET.EXE", "builtin=DORVALET\r\n"},
          Expected{"drives/C/APPS/CALC.EXE", "title=Calculator\r\n"},
          Expected{"drives/C/APPS/WRITE.EXE", "title=Write\r\n"},
          Expected{"drives/C/APPS/CARDFILE.EXE", "title=Cardfile\r\n"}}) {
        std::string text = embeddedText(e.path);
        EXPECT_NE(text.find(e.line), std::string::npos) << e.path << " lacks " << e.line;
        // What lies on drive C and is neither an INI nor a GRP file counts as a program, libraries
        // such as WINOLDAP.MOD included, and must begin with the MZ signature.
        bool isProgram = std::string_view(e.path).starts_with("drives/C/") &&
                         !std::string_view(e.path).ends_with(".INI") &&
                         !std::string_view(e.path).ends_with(".GRP");
        if (isProgram) {
            EXPECT_EQ(text.substr(0, 2), "MZ") << e.path;
        }
    }
    std::string winIni = embeddedText("drives/C/WINDOWS/WIN.INI");
    EXPECT_EQ(winIni.find("\n\n"), std::string::npos) << "every line of WIN.INI ends in CR LF";
}

TEST(CreatingAWorld, RefusesAFolderThatIsNotEmpty)
{
    TempFolder folder;
    folder.write("notes.txt", "mine");
    // The refusal has to come before anything is written: no world.ini appears beside notes.txt,
    // and notes.txt keeps its text.
    std::string error = cli::createWorld(folder.path());
    EXPECT_NE(error.find("is not empty"), std::string::npos) << error;
    EXPECT_NE(error.find(folder.path().string()), std::string::npos) << error;
    EXPECT_FALSE(fs::exists(folder.path() / "world.ini"));
    EXPECT_EQ(readHostText(folder.path() / "notes.txt"), "mine");
}

// One folder is completed piece by piece, so every call must name the first thing still lacking:
// the folder, then world.ini, then the drives folder. A bare [machine] header and an empty drives
// folder are already enough to pass.
TEST(CheckingAWorld, SaysWhatIsMissing)
{
    TempFolder folder;
    fs::path world = folder.path();
    EXPECT_EQ(cli::checkWorld(world / "none"),
              (world / "none").string() + " is not a world: it does not exist");
    EXPECT_EQ(cli::checkWorld(world), world.string() + " is not a world: it has no world.ini");
    folder.write("world.ini", "[machine]\n");
    EXPECT_EQ(cli::checkWorld(world), world.string() + " is not a world: it has no drives folder");
    fs::create_directory(cli::drivesOf(world));
    EXPECT_EQ(cli::checkWorld(world), "");
}

struct SettingCase {
    std::string name;
    std::string value;
    std::string written; // the key as world.ini holds it after the change, "" when refused
};

// Values over 24 characters are shown by their length, so the directory of 3 + 64 = 67 characters
// does not flood the test's output.
std::ostream& operator<<(std::ostream& out, const SettingCase& c)
{
    out << c.name << " ";
    if (c.value.size() > 24) return out << "of " << c.value.size() << " characters";
    return out << testing::PrintToString(c.value);
}

class ApplyingASetting : public testing::TestWithParam<SettingCase> {};

TEST_P(ApplyingASetting, TakesGoodValuesAndRefusesBadOnes)
{
    const SettingCase& c = GetParam();
    TempFolder world;
    plat::MachineSettings settings;
    std::string error = cli::applySetting(c.name, c.value, settings);
    // A refusal must name the setting and leave the settings untouched. They start from the
    // defaults, so the directory, the minor version 10 and the width 640 must still be there.
    if (c.written.empty()) {
        EXPECT_NE(error, "");
        EXPECT_NE(error.find(c.name), std::string::npos) << error;
        EXPECT_EQ(settings.windowsDirectory, "C:\\WINDOWS");
        EXPECT_EQ(settings.versionMinor, 10);
        EXPECT_EQ(settings.screenWidth, 640);
        return;
    }
    EXPECT_EQ(error, "");
    ASSERT_EQ(cli::saveSettings(world.path(), settings), "");
    std::string text = readHostText(world.path() / "world.ini");
    // The line ends on both sides make this a match of a whole line: screen=640x480 would not be
    // found in a longer value.
    EXPECT_NE(text.find("\n" + c.written + "\n"), std::string::npos) << text;

    // Loading into fresh settings shows that the written form keeps its meaning: 3.1 is written as
    // 3.01, and that must come back as minor version 1, not 10.
    plat::MachineSettings loaded;
    ASSERT_EQ(cli::loadSettings(world.path(), loaded), "");
    EXPECT_EQ(loaded.versionMajor, settings.versionMajor);
    EXPECT_EQ(loaded.versionMinor, settings.versionMinor);
    EXPECT_EQ(loaded.screenWidth, settings.screenWidth);
    EXPECT_EQ(loaded.screenHeight, settings.screenHeight);
    EXPECT_EQ(loaded.windowsDirectory, settings.windowsDirectory);
}

// The minor version is a number, not a fraction: 3.1 is minor 1 and 3.10 is minor 10, with at most
// two digits; the major version is a single digit from 1. The screen runs from 320x200 to
// 4096x4096, tried one pixel outside each limit, and a capital X is accepted. A directory needs a
// drive letter, a colon and a backslash; it is put in upper case and loses a trailing backslash
// unless it is the root.
INSTANTIATE_TEST_SUITE_P(
    Values, ApplyingASetting,
    testing::Values(
        SettingCase{"windows-version", "3.10", "windows-version=3.10"},
        SettingCase{"windows-version", "3.1", "windows-version=3.01"},
        SettingCase{"windows-version", "3.0", "windows-version=3.00"},
        SettingCase{"windows-version", "2.03", "windows-version=2.03"},
        SettingCase{"windows-version", "9.99", "windows-version=9.99"},
        SettingCase{"windows-version", "0.10", ""}, SettingCase{"windows-version", "10.0", ""},
        SettingCase{"windows-version", "3.100", ""}, SettingCase{"windows-version", "3", ""},
        SettingCase{"windows-version", "3.", ""}, SettingCase{"windows-version", ".10", ""},
        SettingCase{"windows-version", "3.-1", ""}, SettingCase{"windows-version", "3.1a", ""},
        SettingCase{"windows-version", "", ""}, SettingCase{"screen", "640x480", "screen=640x480"},
        SettingCase{"screen", "320x200", "screen=320x200"},
        SettingCase{"screen", "4096X4096", "screen=4096x4096"},
        SettingCase{"screen", "319x200", ""}, SettingCase{"screen", "320x199", ""},
        SettingCase{"screen", "4097x480", ""}, SettingCase{"screen", "640x4097", ""},
        SettingCase{"screen", "640", ""}, SettingCase{"screen", "640x", ""},
        SettingCase{"screen", "x480", ""}, SettingCase{"screen", "640x480x8", ""},
        SettingCase{"screen", "+640x480", ""}, SettingCase{"screen", "99999999999x480", ""},
        SettingCase{"windows-directory", "C:\\WINDOWS", "windows-directory=C:\\WINDOWS"},
        SettingCase{"windows-directory", "d:\\win31\\", "windows-directory=D:\\WIN31"},
        SettingCase{"windows-directory", "C:\\", "windows-directory=C:\\"},
        SettingCase{"windows-directory", "c:\\apps\\windows",
                    "windows-directory=C:\\APPS\\WINDOWS"},
        SettingCase{"windows-directory", "WINDOWS", ""}, SettingCase{"windows-directory", "C:", ""},
        SettingCase{"windows-directory", "C:WINDOWS", ""},
        SettingCase{"windows-directory", "1:\\WINDOWS", ""},
        SettingCase{"windows-directory", "C:/WINDOWS", ""},
        // A slash is refused inside a name: DOS would read it as a backslash.
        SettingCase{"windows-directory", "C:\\WIN/DOWS", ""},
        SettingCase{"windows-directory", "C:\\WINDOWS/", ""},
        SettingCase{"windows-directory", "C:\\MY WIN", "windows-directory=C:\\MY WIN"},
        SettingCase{"windows-directory", "C:\\WIN*", ""},
        SettingCase{"windows-directory", "C:\\A\\\\B", ""},
        SettingCase{"windows-directory", "C:\\..\\WINDOWS", ""},
        SettingCase{"windows-directory", "C:\\" + std::string(64, 'W'), ""},
        SettingCase{"colours", "256", ""}));

class LoadingSettings : public testing::Test {
  protected:
    // Writes world.ini and loads it into settings_ without resetting them first, so a test that
    // loads several texts must reset settings_ itself.
    std::string load(std::string_view text)
    {
        world_.write("world.ini", text);
        return cli::loadSettings(world_.path(), settings_);
    }
    TempFolder world_;
    plat::MachineSettings settings_;
};

TEST_F(LoadingSettings, ReadsAHandWrittenFile)
{
    // The comment, the blank line, the CR LF ends and the blanks around the key and value must all
    // be tolerated. The directory is not given, so it keeps its default.
    EXPECT_EQ(load("; my machine\r\n\r\n[machine]\r\n  screen = 800x600 \r\n"), "");
    EXPECT_EQ(settings_.screenWidth, 800);
    EXPECT_EQ(settings_.screenHeight, 600);
    EXPECT_EQ(settings_.windowsDirectory, "C:\\WINDOWS");
}

TEST_F(LoadingSettings, NamesTheFileAndLineOfAnError)
{
    std::string file = (world_.path() / "world.ini").string();
    struct Case {
        const char* text;
        std::string error;
    };
    // The expected text is compared as a prefix, so the cases that stop after the line number
    // leave the wording of the reason open. A setting given twice is told at its second line.
    for (const Case& c :
         {Case{"[machine]\nscreen=640x480\nscreen 800x600\n", file + ":3: "},
          Case{"screen=640x480\n", file + ":1: a setting must stand in the [machine] section"},
          Case{"[machine]\n[display]\n", file + ":2: unknown section [display]"},
          Case{"[machine\n", file + ":1: "},
          Case{"[machine]\nscreen=1x1\n", file + ":2: screen '1x1'"},
          Case{"[machine]\ncolours=256\n", file + ":2: unknown setting 'colours'"},
          Case{"[machine]\nscreen=800x600\nscreen=640x480\n",
               file + ":3: screen is given twice"}}) {
        settings_ = plat::MachineSettings{};
        std::string error = load(c.text);
        EXPECT_EQ(error.substr(0, c.error.size()), c.error) << c.text;
        EXPECT_EQ(settings_.screenWidth, 640) << "a failed load changes nothing: " << c.text;
    }
}

TEST_F(LoadingSettings, SaysWhenThereIsNoFile)
{
    // The folder exists but is empty, so it is world.ini itself that cannot be read, and the
    // message has no line to name.
    std::string error = cli::loadSettings(world_.path(), settings_);
    EXPECT_EQ(error, "cannot read " + (world_.path() / "world.ini").string());
}

} // namespace
