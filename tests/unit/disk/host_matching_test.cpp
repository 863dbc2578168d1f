/*
 * Checks how a Disk maps DOS paths to files in a host folder: which spelling it finds, what it
 * creates, overwrites or removes, and which error it gives. Each test fills a fresh temporary
 * folder directly through world_.write, then asks disk_ by DOS path and compares the answer with
 * the host path or text. The first name below the folder stands for the drive, so a path on C: is
 * looked up in a folder c or C.
 */
#include "disk.h"
#include "disk/temp_folder.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using plat::Disk;
using plat::DiskError;
using plat::DosPath;

class HostMatching : public testing::Test {
  protected:
    HostMatching() : disk_(world_.path()) { disk_.resetDosState(DosPath{'C', {}}); }

    // The result is unwrapped unchecked, so every text given here must be a path that parses.
    DosPath path(std::string_view text) { return disk_.parse(text).value(); }
    std::optional<fs::path> locate(std::string_view text, DiskError* error = nullptr)
    {
        return disk_.locate(path(text), error);
    }
    fs::path host(const fs::path& relative) { return world_.path() / relative; }

    // Members are built in the order of declaration, and disk_ is built from world_.path(), so
    // world_ has to stay first.
    TempFolder world_;
    Disk disk_;
};

TEST_F(HostMatching, NamesAreFoundWhateverTheirCaseOnTheHost)
{
    world_.write("c/Windows/win.Ini", "[windows]");
    EXPECT_EQ(locate("C:\\WINDOWS\\WIN.INI"), host("c/Windows/win.Ini"));
    EXPECT_EQ(locate("c:\\windows\\WIN.ini"), host("c/Windows/win.Ini"));
    EXPECT_TRUE(disk_.isFile(path("C:\\WINDOWS\\WIN.INI")));
    EXPECT_TRUE(disk_.isDirectory(path("C:\\WINDOWS")));
    EXPECT_TRUE(disk_.driveExists('c'));
}

// The three folders can exist side by side only where the host's file system tells case apart.
TEST_F(HostMatching, TheUpperCaseNameWinsOverOtherSpellings)
{
    world_.write("C/apps/x", "");
    world_.write("C/APPS/x", "");
    world_.write("C/Apps/x", "");
    EXPECT_EQ(locate("C:\\apps"), host("C/APPS"));
}

// No spelling here is all upper case. In byte order 'E' (0x45) comes before 'e' (0x65), so
// Edit.exe is first; it is written second, so the order of creation cannot decide.
TEST_F(HostMatching, WithoutAnUpperCaseNameTheFirstInSortedOrderWins)
{
    world_.write("C/edit.EXE", "second");
    world_.write("C/Edit.exe", "first");
    world_.write("C/eDIT.EXE", "third");
    std::string contents;
    EXPECT_EQ(disk_.readFile(path("C:\\EDIT.EXE"), contents), DiskError::None);
    EXPECT_EQ(contents, "first");
}

// Only a missing last name is FileNotFound. A missing folder, a file used as a folder and a
// missing drive are PathNotFound, and locate and readFile must agree on it.
TEST_F(HostMatching, AMissingFileAndAMissingFolderAreTold)
{
    world_.write("C/WINDOWS/WIN.INI", "");
    struct Case {
        const char* path;
        DiskError error;
    };
    for (Case c :
         {Case{"C:\\WINDOWS\\NOTHERE.EXE", DiskError::FileNotFound},
          Case{"C:\\NOWHERE\\X.EXE", DiskError::PathNotFound},
          Case{"C:\\WINDOWS\\WIN.INI\\X.EXE", DiskError::PathNotFound},
          Case{"D:\\X.EXE", DiskError::PathNotFound}, Case{"D:\\", DiskError::PathNotFound}}) {
        DiskError error = DiskError::None;
        EXPECT_FALSE(locate(c.path, &error)) << c.path;
        EXPECT_EQ(error, c.error) << c.path;
        std::string contents;
        EXPECT_EQ(disk_.readFile(path(c.path), contents), c.error) << c.path;
    }
    EXPECT_FALSE(disk_.driveExists('D'));
}

// Nothing exists beforehand, so the write has to make the drive's folder as well as NEW and SUB.
// The "\r\n" must come back unchanged, without line end translation.
TEST_F(HostMatching, WritingMakesNewNamesInUpperCaseAndReadsBack)
{
    ASSERT_EQ(disk_.writeFile(path("D:\\New\\Sub\\File.txt"), "text\r\n"), DiskError::None);
    EXPECT_EQ(readHostText(host("D/NEW/SUB/FILE.TXT")), "text\r\n");
    std::string contents;
    EXPECT_EQ(disk_.readFile(path("d:\\new\\sub\\file.txt"), contents), DiskError::None);
    EXPECT_EQ(contents, "text\r\n");
}

TEST_F(HostMatching, WritingReusesTheNamesThatExist)
{
    world_.write("c/Apps/notes.txt", "old");
    ASSERT_EQ(disk_.writeFile(path("C:\\APPS\\NOTES.TXT"), "new"), DiskError::None);
    ASSERT_EQ(disk_.writeFile(path("C:\\APPS\\CALC.EXE"), "MZ"), DiskError::None);
    EXPECT_EQ(readHostText(host("c/Apps/notes.txt")), "new");
    EXPECT_EQ(readHostText(host("c/Apps/CALC.EXE")), "MZ");
    // A second drive folder in upper case would win over c in later lookups and hide its files.
    EXPECT_FALSE(fs::exists(host("C")));
}

// A folder gives AccessDenied, but the root, which has no last name to write to, gives
// InvalidPath.
TEST_F(HostMatching, FoldersAreNeitherWrittenNorRemovedAsFiles)
{
    world_.write("C/APPS/CALC.EXE", "MZ");
    EXPECT_EQ(disk_.writeFile(path("C:\\APPS"), "x"), DiskError::AccessDenied);
    EXPECT_EQ(disk_.writeFile(path("C:\\"), "x"), DiskError::InvalidPath);
    EXPECT_EQ(disk_.writeFile(path("C:\\APPS\\CALC.EXE\\X"), "x"), DiskError::PathNotFound);
    EXPECT_EQ(disk_.removeFile(path("C:\\APPS")), DiskError::AccessDenied);
    std::string contents;
    EXPECT_EQ(disk_.readFile(path("C:\\APPS"), contents), DiskError::AccessDenied);
    EXPECT_TRUE(fs::is_directory(host("C/APPS")));
}

TEST_F(HostMatching, RemovingTakesOneFileAway)
{
    world_.write("C/APPS/calc.exe", "MZ");
    EXPECT_EQ(disk_.removeFile(path("C:\\APPS\\CALC.EXE")), DiskError::None);
    EXPECT_FALSE(fs::exists(host("C/APPS/calc.exe")));
    // The second removal fails because the file is gone, while its folder stays although it is now
    // empty.
    EXPECT_EQ(disk_.removeFile(path("C:\\APPS\\CALC.EXE")), DiskError::FileNotFound);
    EXPECT_TRUE(fs::is_directory(host("C/APPS")));
}

TEST_F(HostMatching, TheHostPathOfANewFileIsInItsExistingFolder)
{
    world_.write("C/Windows/Win.ini", "");
    EXPECT_EQ(disk_.hostPathFor(path("C:\\WINDOWS\\WIN.INI")), host("C/Windows/Win.ini"));
    // A name that does not exist yet is given in upper case behind the folder's own spelling. Only
    // the last name may be missing: without its folder there is no host path.
    EXPECT_EQ(disk_.hostPathFor(path("C:\\WINDOWS\\WIN.TMP")), host("C/Windows/WIN.TMP"));
    EXPECT_EQ(disk_.hostPathFor(path("C:\\")), host("C"));
    DiskError error = DiskError::None;
    EXPECT_FALSE(disk_.hostPathFor(path("C:\\NOWHERE\\WIN.INI"), &error));
    EXPECT_EQ(error, DiskError::PathNotFound);
}

} // namespace
