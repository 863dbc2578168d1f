/*
 * Checks that Disk touches nothing on the host outside its root folder, whether the way out is a
 * symbolic link, a ".." or an absolute host path. The fixture makes the root and a sibling folder,
 * then plants links from the first to the second. Tests turn text into a DosPath, pass it to the
 * file calls and then look at the host files directly, since an error code alone would not show
 * that nothing was written.
 */
#include "disk.h"
#include "disk/temp_folder.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using plat::Disk;
using plat::DiskError;
using plat::DosPath;

// A world whose drive C: holds links to a folder beside the world, which must stay untouched.
class Confinement : public testing::Test {
  protected:
    Confinement() : disk_(world_.path() / "drives")
    {
        world_.write("outside/SECRET.TXT", "secret");
        world_.write("drives/C/WINDOWS/WIN.INI", "");
        fs::create_directory_symlink(outside(), world_.path() / "drives/C/OUT");
        fs::create_symlink(outside() / "SECRET.TXT", world_.path() / "drives/C/LINKED.TXT");
        // Here the drive's own folder is the link, so D: as a whole leads outside.
        fs::create_directory_symlink(outside(), world_.path() / "drives/D");
        disk_.resetDosState(DosPath{'C', {}});
    }
    fs::path outside() const { return world_.path() / "outside"; }
    DosPath path(std::string_view text) const { return disk_.parse(text).value(); }

    // Declared before disk_, whose constructor argument is built from this folder's path.
    TempFolder world_;
    Disk disk_;
};

TEST_F(Confinement, SymbolicLinksAreNeverFollowed)
{
    for (const char* text :
         {"C:\\OUT\\SECRET.TXT", "C:\\OUT", "C:\\LINKED.TXT", "D:\\SECRET.TXT"}) {
        DiskError error = DiskError::None;
        EXPECT_FALSE(disk_.locate(path(text), &error)) << text;
        EXPECT_EQ(error, DiskError::AccessDenied) << text;
        EXPECT_FALSE(disk_.hostPathFor(path(text))) << text;
        std::string contents;
        EXPECT_EQ(disk_.readFile(path(text), contents), DiskError::AccessDenied) << text;
        EXPECT_EQ(disk_.writeFile(path(text), "changed"), DiskError::AccessDenied) << text;
        EXPECT_EQ(disk_.removeFile(path(text)), DiskError::AccessDenied) << text;
    }
    // NEW.TXT does not exist outside, so the refusal must come from the link on the way to it.
    EXPECT_EQ(disk_.writeFile(path("C:\\OUT\\NEW.TXT"), "new"), DiskError::AccessDenied);
    EXPECT_EQ(disk_.writeFile(path("D:\\NEW.TXT"), "new"), DiskError::AccessDenied);
    DiskError error = DiskError::None;
    EXPECT_FALSE(disk_.locate(path("D:\\"), &error));
    EXPECT_EQ(error, DiskError::AccessDenied);
    EXPECT_EQ(disk_.changeDirectory("C:\\OUT"), DiskError::PathNotFound);
    EXPECT_FALSE(disk_.driveExists('D'));
    EXPECT_EQ(readHostText(outside() / "SECRET.TXT"), "secret");
    EXPECT_FALSE(fs::exists(outside() / "NEW.TXT"));
}

TEST_F(Confinement, DotDotNeverClimbsAboveTheDrive)
{
    DiskError error = DiskError::None;
    EXPECT_FALSE(disk_.parse("C:\\..\\outside\\SECRET.TXT", &error));
    EXPECT_EQ(error, DiskError::InvalidPath);

    // A path built by hand goes through the same check as a parsed one.
    std::string contents;
    EXPECT_EQ(disk_.readFile(DosPath{'C', {"..", "OUTSIDE", "SECRET.TXT"}}, contents),
              DiskError::InvalidPath);
    // Joined as it stands, this name would lead from drives/C/WINDOWS up to drives/X.
    EXPECT_EQ(disk_.writeFile(DosPath{'C', {"WINDOWS", "../../X"}}, ""), DiskError::InvalidPath);
    // WIN.INI exists, so the lower-case drive letter alone is the reason for the refusal.
    EXPECT_EQ(disk_.readFile(DosPath{'c', {"WINDOWS", "WIN.INI"}}, contents),
              DiskError::InvalidPath);
}

TEST_F(Confinement, AnAbsoluteHostPathStaysOnTheDrive)
{
    // Its leading slash reads as a backslash with no drive letter, so the path starts at the root
    // of the current drive, C:.
    std::string hostPath = (outside() / "SECRET.TXT").string();
    std::optional<DosPath> parsed = disk_.parse(hostPath);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->drive, 'C');

    std::string contents;
    EXPECT_EQ(disk_.readFile(*parsed, contents), DiskError::PathNotFound);
    // The write makes the folders whose absence failed the read above.
    ASSERT_EQ(disk_.writeFile(*parsed, "inside"), DiskError::None);
    EXPECT_EQ(readHostText(outside() / "SECRET.TXT"), "secret");
    EXPECT_EQ(disk_.readFile(*parsed, contents), DiskError::None);
    EXPECT_EQ(contents, "inside");
    EXPECT_EQ(disk_.locate(*parsed)->string().rfind((world_.path() / "drives/C/").string(), 0), 0u);
}

} // namespace
