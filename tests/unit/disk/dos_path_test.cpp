/*
 * Checks how Disk::parse turns typed text into a full DosPath, and how a DosPath gives back its
 * text, its directory and its file name. Parsing depends on the state set through resetDosState
 * and changeDirectory: a path without a drive letter uses the current drive, and one without a
 * leading separator starts from that drive's current directory. The files and drives named in the
 * text need not exist.
 */
#include "disk.h"
#include "disk/temp_folder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using plat::Disk;
using plat::DiskError;
using plat::DosPath;

struct ParseCase {
    // Holds its length, so a case can carry a NUL inside the path.
    std::string input;
    std::string expected; // the full path, or "" when the path is refused as invalid
};

// PrintToString quotes and escapes the input, so control characters stay readable in the test's
// output.
std::ostream& operator<<(std::ostream& out, const ParseCase& c)
{
    return out << testing::PrintToString(c.input);
}

// Every case parses with C: the current drive, C:\DORVALET its current directory and D:\WORK
// the current directory of D:.
class DosPathParsing : public testing::TestWithParam<ParseCase> {
  protected:
    DosPathParsing() : disk_(world_.path())
    {
        world_.write("C/DORVALET/DORVALET.EXE", "MZ");
        world_.write("D/WORK/NOTES.TXT", "");
        disk_.resetDosState(DosPath{'C', {"DORVALET"}});
        // The folder must already be on the host, so the writes come first. Changing D: leaves C:
        // as the current drive.
        EXPECT_EQ(disk_.changeDirectory("D:\\WORK"), DiskError::None);
    }
    TempFolder world_;
    Disk disk_;
};

TEST_P(DosPathParsing, GivesTheFullPathOrRefusesIt)
{
    const ParseCase& c = GetParam();
    // Starts as a value neither branch expects, so parse has to set it on success as well as on
    // refusal.
    DiskError error = DiskError::IoError;
    std::optional<DosPath> path = disk_.parse(c.input, &error);
    if (c.expected.empty()) {
        // The message is built only when the check fails, and then path holds a value to print.
        EXPECT_FALSE(path) << path->text();
        EXPECT_EQ(error, DiskError::InvalidPath);
    } else {
        ASSERT_TRUE(path);
        EXPECT_EQ(path->text(), c.expected);
        EXPECT_EQ(error, DiskError::None);
    }
}

// "D:FOO" joins D:'s own directory and gives D:\WORK\FOO, while "D:..\..\X" is refused because the
// first ".." reaches the root and the second would pass it. Literals with \x01 and \x7F are split
// before the B, a hex digit the escape would otherwise take in.
INSTANTIATE_TEST_SUITE_P(
    Paths, DosPathParsing,
    testing::Values(
        // Full, relative and drive-relative paths.
        ParseCase{"C:\\APPS\\EDIT.EXE", "C:\\APPS\\EDIT.EXE"},
        ParseCase{"c:\\apps\\Edit.exe", "C:\\APPS\\EDIT.EXE"},
        ParseCase{"EDIT.EXE", "C:\\DORVALET\\EDIT.EXE"},
        ParseCase{"APPS\\X.EXE", "C:\\DORVALET\\APPS\\X.EXE"},
        ParseCase{"\\APPS\\X", "C:\\APPS\\X"}, ParseCase{"D:FOO", "D:\\WORK\\FOO"},
        ParseCase{"d:\\foo", "D:\\FOO"}, ParseCase{"C:", "C:\\DORVALET"},
        ParseCase{"D:", "D:\\WORK"}, ParseCase{"z:", "Z:\\"}, ParseCase{"\\", "C:\\"},
        ParseCase{".", "C:\\DORVALET"},
        // Separators, "." and "..".
        ParseCase{"C:/APPS/EDIT.EXE", "C:\\APPS\\EDIT.EXE"},
        ParseCase{"C:\\\\APPS//\\EDIT.EXE", "C:\\APPS\\EDIT.EXE"},
        ParseCase{"C:\\APPS\\", "C:\\APPS"},
        ParseCase{"C:\\APPS\\.\\EDIT.EXE", "C:\\APPS\\EDIT.EXE"},
        ParseCase{"C:\\APPS\\..\\EDIT.EXE", "C:\\EDIT.EXE"}, ParseCase{"..\\X", "C:\\X"},
        ParseCase{"C:\\A\\B\\..\\..", "C:\\"},
        // Names DOS accepts that look odd.
        ParseCase{"C:\\READ ME.TXT", "C:\\READ ME.TXT"}, ParseCase{"C:\\A.B.C", "C:\\A.B.C"},
        ParseCase{"C:\\$$~!.#@", "C:\\$$~!.#@"}, ParseCase{"C:\\\xE9t\xE9", "C:\\\xE9T\xE9"},
        // Refused: empty, bad drives, ".." above the root.
        ParseCase{"", ""}, ParseCase{"1:\\X", ""}, ParseCase{"@:\\X", ""}, ParseCase{"::X", ""},
        ParseCase{"C:\\..", ""}, ParseCase{"..\\..", ""}, ParseCase{"D:..\\..\\X", ""},
        ParseCase{"C:\\APPS\\..\\..\\WINDOWS", ""},
        // Refused: characters DOS does not allow in names, and names of dots alone.
        ParseCase{"C:\\A*B", ""}, ParseCase{"C:\\A?B", ""}, ParseCase{"C:\\A<B", ""},
        ParseCase{"C:\\A>B", ""}, ParseCase{"C:\\A|B", ""}, ParseCase{"C:\\A\"B", ""},
        ParseCase{"C:\\A:B", ""}, ParseCase{"AB:C", ""}, ParseCase{"C:\\A+B", ""},
        ParseCase{"C:\\A,B", ""}, ParseCase{"C:\\A;B", ""}, ParseCase{"C:\\A=B", ""},
        ParseCase{"C:\\A[B", ""}, ParseCase{"C:\\A]B", ""}, ParseCase{"C:\\A\tB", ""},
        ParseCase{"C:\\A\x01"
                  "B",
                  ""},
        ParseCase{"C:\\A\x7F"
                  "B",
                  ""},
        ParseCase{std::string("C:\\A\0B", 6), ""}, ParseCase{"C:\\...", ""}));

TEST(DosPathText, NamesTheParentAndTheFile)
{
    DosPath file{'C', {"APPS", "EDIT.EXE"}};
    EXPECT_EQ(file.directoryText(), "C:\\APPS");
    EXPECT_EQ(file.fileName(), "EDIT.EXE");

    DosPath inRoot{'C', {"EDIT.EXE"}};
    EXPECT_EQ(inRoot.directoryText(), "C:\\");

    // The root keeps its trailing backslash, and is its own directory with an empty file name.
    DosPath root{'D', {}};
    EXPECT_EQ(root.text(), "D:\\");
    EXPECT_EQ(root.directoryText(), "D:\\");
    EXPECT_EQ(root.fileName(), "");
}

} // namespace
