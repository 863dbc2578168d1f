/*
 * Checks the current drive and the current directory Disk keeps for each drive. resetDosState sets
 * the starting point, changeDirectory alters the directory of the drive its path names, and
 * selectDisk changes which drive is current. Relative paths in later calls are read against this
 * state, so the order of calls within a test matters.
 */
#include "disk.h"
#include "disk/temp_folder.h"

#include <gtest/gtest.h>

namespace {

using plat::Disk;
using plat::DiskError;
using plat::DosPath;

// Drives C: and D:, with C:\DORVALET current after boot.
class DosState : public testing::Test {
  protected:
    DosState() : disk_(world_.path())
    {
        world_.write("C/DORVALET/DORVALET.EXE", "MZ");
        world_.write("C/APPS/CALC.EXE", "MZ");
        world_.write("D/WORK/NOTES.TXT", "");
        disk_.resetDosState(DosPath{'C', {"DORVALET"}});
    }
    TempFolder world_;
    Disk disk_;
};

TEST_F(DosState, BootSetsTheDriveAndDirectory)
{
    EXPECT_EQ(disk_.currentDrive(), 'C');
    EXPECT_EQ(disk_.currentDirectory(), "C:\\DORVALET");
    disk_.resetDosState(DosPath{'D', {}});
    EXPECT_EQ(disk_.currentDirectory(), "D:\\");
}

TEST_F(DosState, ChangingDirectoryNeedsAnExistingDirectory)
{
    EXPECT_EQ(disk_.changeDirectory("C:\\APPS"), DiskError::None);
    EXPECT_EQ(disk_.currentDirectory(), "C:\\APPS");
    // Missing, a file, a bad character, above the root, empty, no such drive: each gives the same
    // error, where parse would report InvalidPath for some of them.
    for (const char* bad : {"C:\\NOWHERE", "C:\\APPS\\CALC.EXE", "C:\\A*B", "C:\\..", "", "E:\\"}) {
        EXPECT_EQ(disk_.changeDirectory(bad), DiskError::PathNotFound) << bad;
        EXPECT_EQ(disk_.currentDirectory(), "C:\\APPS") << bad;
    }
}

TEST_F(DosState, RelativeChangesStartFromTheCurrentDirectory)
{
    EXPECT_EQ(disk_.changeDirectory("..\\apps"), DiskError::None);
    EXPECT_EQ(disk_.currentDirectory(), "C:\\APPS");
    EXPECT_EQ(disk_.parse("CALC.EXE")->text(), "C:\\APPS\\CALC.EXE");
    EXPECT_EQ(disk_.changeDirectory(".."), DiskError::None);
    EXPECT_EQ(disk_.currentDirectory(), "C:\\");
}

TEST_F(DosState, ADriveLetterChangesThatDrivesDirectoryOnly)
{
    EXPECT_EQ(disk_.changeDirectory("D:\\WORK"), DiskError::None);
    EXPECT_EQ(disk_.currentDirectory(), "C:\\DORVALET");
    // Drive numbers start at 0 for A:, so 3 is D:. The return value is 26 whether or not the drive
    // changes.
    EXPECT_EQ(disk_.selectDisk(3), 26);
    EXPECT_EQ(disk_.currentDirectory(), "D:\\WORK");
    EXPECT_EQ(disk_.selectDisk(2), 26);
    EXPECT_EQ(disk_.currentDirectory(), "C:\\DORVALET");
}

TEST_F(DosState, SelectingADriveBeyondZChangesNothing)
{
    // Z: is 25, so 26 is the first number out of range.
    for (int drive : {26, 100, -1}) {
        EXPECT_EQ(disk_.selectDisk(drive), 26);
        EXPECT_EQ(disk_.currentDirectory(), "C:\\DORVALET") << drive;
    }
    // A: becomes current though the world has no folder for it.
    EXPECT_EQ(disk_.selectDisk(0), 26);
    EXPECT_EQ(disk_.currentDirectory(), "A:\\");
}

TEST_F(DosState, BootForgetsTheDirectoriesOfOtherDrives)
{
    ASSERT_EQ(disk_.changeDirectory("D:\\WORK"), DiskError::None);
    disk_.resetDosState(DosPath{'C', {}});
    // Without the reset, selecting D: would bring back D:\WORK.
    disk_.selectDisk(3);
    EXPECT_EQ(disk_.currentDirectory(), "D:\\");
}

} // namespace
