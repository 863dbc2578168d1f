#include "disk.h"
#include "disk/temp_folder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using plat::Disk;
using plat::DiskError;
using plat::DosPath;

class FileWriting : public testing::Test {
  protected:
    FileWriting() : disk_(world_.path() / "drives")
    {
        world_.write("drives/C/WINDOWS/MAIN.GRP", "old contents");
        disk_.resetDosState(DosPath{'C', {}});
    }
    DosPath path(std::string_view text) const { return disk_.parse(text).value(); }
    fs::path folder() const { return world_.path() / "drives/C/WINDOWS"; }

    TempFolder world_;
    Disk disk_;
};

// A file is replaced whole: the new contents, the old file's modes, and nothing left beside it.
TEST_F(FileWriting, AFileIsReplacedWholeAndKeepsItsModes)
{
    ::chmod((folder() / "MAIN.GRP").c_str(), 0640);
    ASSERT_EQ(disk_.writeFile(path("C:\\WINDOWS\\MAIN.GRP"), "new"), DiskError::None);
    EXPECT_EQ(readHostText(folder() / "MAIN.GRP"), "new");
    struct stat info {};
    ASSERT_EQ(::stat((folder() / "MAIN.GRP").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder()), fs::directory_iterator()), 1);
}

TEST_F(FileWriting, ANewFileIsMade)
{
    ASSERT_EQ(disk_.writeFile(path("C:\\WINDOWS\\NEW.GRP"), "made"), DiskError::None);
    EXPECT_EQ(readHostText(folder() / "NEW.GRP"), "made");
}

// A folder in the file's place is refused and stays as it was.
TEST_F(FileWriting, AFolderInTheFilesPlaceIsRefused)
{
    fs::create_directory(folder() / "SUB");
    EXPECT_EQ(disk_.writeFile(path("C:\\WINDOWS\\SUB"), "x"), DiskError::AccessDenied);
    EXPECT_TRUE(fs::is_directory(folder() / "SUB"));
}

} // namespace
