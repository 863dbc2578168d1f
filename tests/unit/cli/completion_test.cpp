// What the shell completes a word to: commands, expectations and the DOS paths of the world's
// disk, the last from a disk given as a table here, or from a world folder of host files.
#include "completion.h"

#include "disk/temp_folder.h"

#include <gtest/gtest.h>

#include <map>

namespace cli {
namespace {

namespace fs = std::filesystem;

using Names = std::vector<std::string>;

// C:\ holds APPS (CALC.EXE, CARDFILE.EXE, Write.exe), DORVALET and a few files as a host has
// them in any case; D:\ is empty. A file named "READ ME" and names DOS refuses are never given.
const std::map<std::string, std::vector<FolderEntry>> kDisk = {
    {"C:",
     {{"APPS", true},
      {"dorvalet", true},
      {"AUTOEXEC.BAT", false},
      {"READ ME", false},
      {".hidden", false},
      {"A*B", false},
      {"BACK\\SLASH", false},
      {"tab\tbed", false}}},
    {"C:\\APPS", {{"CALC.EXE", false}, {"CARDFILE.EXE", false}, {"Write.exe", false}}},
    {"C:\\DORVALET", {{"DORVALET.EXE", false}}},
    {"D:", {}},
};

// Plays the disk for the completion code. Drive C with the folder APPS gives the key C:\APPS, and
// no folders give C: alone. The lookup is case-sensitive and the keys are in upper case, so
// c:\apps\w finds its files only if the caller raises the drive and folder names first.
std::optional<std::vector<FolderEntry>> listTable(char drive, const Names& folders)
{
    std::string key = std::string(1, drive) + ":";
    for (const std::string& folder : folders) key += "\\" + folder;
    auto found = kDisk.find(key);
    // A missing folder is told apart from an empty one: E: gives no list at all, D: gives a list
    // without entries. Both must end in no candidates.
    if (found == kDisk.end()) return std::nullopt;
    return found->second;
}

// In order: the commands, the words that may follow expect, and the function that lists a folder.
const CompletionSources kSources = {
    {"boot", "expect", "move", "program", "start"},
    {"box", "no-box", "window", "windows"},
    listTable,
};

// The words already complete on the line are in before; word is the unfinished one under the
// cursor, empty when nothing of it is typed yet.
struct CompletionCase {
    const char* what;
    Names before;
    std::string word;
    Names candidates;
};

std::ostream& operator<<(std::ostream& out, const CompletionCase& c)
{
    return out << c.what;
}

class Completing : public ::testing::TestWithParam<CompletionCase> {};

TEST_P(Completing, GivesTheCandidatesForTheWordUnderTheCursor)
{
    const CompletionCase& c = GetParam();
    // Lists are compared whole, so order counts: the table gives dorvalet before AUTOEXEC.BAT, but
    // the candidates must have them the other way round.
    EXPECT_EQ(completionsFor(c.before, c.word, kSources), c.candidates);
}

INSTANTIATE_TEST_SUITE_P(
    Words, Completing,
    ::testing::Values(
        CompletionCase{"a command", {}, "pr", {"program"}},
        CompletionCase{"every command", {}, "", {"boot", "expect", "move", "program", "start"}},
        CompletionCase{"an expectation", {"expect"}, "wind", {"window", "windows"}},
        CompletionCase{"no word after another command", {"move"}, "b", {}},
        CompletionCase{"a folder, with its backslash", {"start"}, "C:\\AP", {"C:\\APPS\\"}},
        CompletionCase{"in any case, as DOS names it", {"start"}, "c:\\ap", {"C:\\APPS\\"}},
        CompletionCase{
            "a folder spelled in lower case on the host", {"start"}, "C:\\DOR", {"C:\\DORVALET\\"}},
        CompletionCase{"the files of a folder",
                       {"start"},
                       "C:\\APPS\\CA",
                       {"C:\\APPS\\CALC.EXE", "C:\\APPS\\CARDFILE.EXE"}},
        CompletionCase{
            "a file spelled in mixed case", {"start"}, "c:\\apps\\w", {"C:\\APPS\\WRITE.EXE"}},
        CompletionCase{"a folder named in lower case",
                       {"start"},
                       "c:\\dorvalet\\",
                       {"C:\\DORVALET\\DORVALET.EXE"}},
        CompletionCase{"the root, without the names DOS refuses or a blank breaks",
                       {"start"},
                       "C:\\",
                       {"C:\\APPS\\", "C:\\AUTOEXEC.BAT", "C:\\DORVALET\\"}},
        CompletionCase{"a drive alone", {"start"}, "D:", {}},
        CompletionCase{"a drive's root",
                       {"start"},
                       "C:",
                       {"C:\\APPS\\", "C:\\AUTOEXEC.BAT", "C:\\DORVALET\\"}},
        CompletionCase{"forward slashes", {"start"}, "C:/APPS/CAL", {"C:\\APPS\\CALC.EXE"}},
        CompletionCase{"dot and dot-dot", {"start"}, "C:\\APPS\\.\\..\\DOR", {"C:\\DORVALET\\"}},
        CompletionCase{"nothing above the root", {"start"}, "C:\\..\\AP", {}},
        CompletionCase{"nothing in a missing folder", {"start"}, "C:\\GONE\\", {}},
        CompletionCase{"nothing on a missing drive", {"start"}, "E:\\", {}},
        CompletionCase{"nothing from a drive's current directory", {"start"}, "C:AP", {}},
        CompletionCase{"a path as the first word too", {}, "C:\\AP", {"C:\\APPS\\"}},
        CompletionCase{"a path after expect", {"expect"}, "C:\\AP", {"C:\\APPS\\"}},
        CompletionCase{"no path without a drive", {"start"}, "\\AP", {}}));

// The same disk as host files, made by someone who spells names as they like, with a symbolic
// link that leads out of the drive.
class WorldFolder : public ::testing::Test {
  protected:
    // Needs a host file system that tells case apart: where Apps and APPS are one folder, Calc.exe
    // and EXTRA.EXE would land together and the test of the upper-case choice would fail.
    WorldFolder()
    {
        folder_.write("drives/C/Apps/Calc.exe", "MZ");
        folder_.write("drives/C/APPS/EXTRA.EXE", "MZ"); // a second folder of one DOS name
        folder_.write("drives/C/WINDOWS/WIN.INI", "");
        folder_.write("outside/SECRET.TXT", "");
        // Both links lead to things that exist, so when they yield nothing it is because links are
        // refused and not because they dangle.
        fs::create_directory_symlink(folder_.path() / "outside", folder_.path() / "drives/C/OUT");
        fs::create_symlink(folder_.path() / "outside/SECRET.TXT",
                           folder_.path() / "drives/C/WINDOWS/SECRET.TXT");
    }
    // Binds the drives folder to the host listing, which gives it the two-argument form that
    // completion calls. The lambda borrows the local path and so must not outlive this call.
    Names complete(std::string_view word)
    {
        fs::path drives = folder_.path() / "drives";
        return dosPathCompletions(word, [&](char drive, const Names& folders) {
            return listWorldFolder(drives, drive, folders);
        });
    }
    TempFolder folder_;
};

TEST_F(WorldFolder, NamesAreFoundWithoutRegardToCaseTheUpperCaseOneFirst)
{
    // Apps and APPS share one DOS name and must appear once.
    EXPECT_EQ(complete("C:\\"), (Names{"C:\\APPS\\", "C:\\WINDOWS\\"}));
    // The folder spelled in upper case hides the other instead of being merged with it, so
    // Calc.exe does not show.
    EXPECT_EQ(complete("C:\\APPS\\"), Names{"C:\\APPS\\EXTRA.EXE"});
    EXPECT_EQ(complete("c:\\windows\\"), Names{"C:\\WINDOWS\\WIN.INI"});
}

TEST_F(WorldFolder, SymbolicLinksAreNeitherListedNorFollowed)
{
    // Three ways to reach a link: by the start of its name, by going through it as a folder, and
    // as a file inside a real folder.
    EXPECT_EQ(complete("C:\\O"), Names{});
    EXPECT_EQ(complete("C:\\OUT\\"), Names{});
    EXPECT_EQ(complete("C:\\WINDOWS\\S"), Names{});
}

TEST_F(WorldFolder, AMissingDriveHasNothing)
{
    // The constructor makes only drives/C, so D has no host folder to list.
    EXPECT_EQ(complete("D:\\"), Names{});
}

} // namespace
} // namespace cli
