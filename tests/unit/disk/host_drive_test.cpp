// Drive Z:, the host's file system, with a temporary folder standing for the host's "/".
#include "disk.h"
#include "disk/temp_folder.h"
#include "host_names.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

namespace fs = std::filesystem;
using plat::Disk;
using plat::DiskError;
using plat::DosPath;

// World and host are separate temporary folders, so a test can tell which of the two a path on Z:
// reached.
class HostDrive : public testing::Test {
  protected:
    HostDrive() : disk_(world_.path())
    {
        world_.write("C/WINDOWS/WIN.INI", "");
        host_.write("usr/bin/xclock", "xclock");
        disk_.resetDosState(DosPath{'C', {"WINDOWS"}});
        disk_.setHostDrive(host_.path());
    }
    DosPath path(std::string_view text) const { return disk_.parse(text).value(); }
    fs::path host(const fs::path& relative) const { return host_.path() / relative; }
    std::optional<fs::path> locate(std::string_view text, DiskError* error = nullptr) const
    {
        return disk_.locate(path(text), error);
    }

    // world_ comes before disk_, whose constructor needs its path, and both folders outlive disk_.
    TempFolder world_;
    TempFolder host_;
    Disk disk_;
};

TEST_F(HostDrive, NamesMatchWhateverTheirCaseAndAnExactMatchWins)
{
    host_.write("usr/bin/HEAD", "upper");
    host_.write("usr/bin/head", "lower");
    host_.write("opt/Tools/run", "");
    host_.write("opt/tools/run", "");
    struct Case {
        const char* dosPath;
        const char* hostPath;
    };
    // No entry is named TOOLS, so the first match in sorted order wins: Tools before tools, as T
    // sorts before t in ASCII. HEAD exists as typed and is taken over head.
    for (Case c : {Case{"Z:\\USR\\BIN\\XCLOCK", "usr/bin/xclock"},
                   Case{"z:\\usr\\Bin\\xclock", "usr/bin/xclock"},
                   Case{"Z:\\USR\\BIN\\HEAD", "usr/bin/HEAD"},
                   Case{"Z:\\OPT\\TOOLS\\RUN", "opt/Tools/run"}, Case{"Z:\\", ""}}) {
        // An empty hostPath stands for the root itself; host("") would add a trailing separator
        // and compare unequal.
        EXPECT_EQ(locate(c.dosPath), *c.hostPath ? host(c.hostPath) : host_.path()) << c.dosPath;
    }
    std::string contents;
    EXPECT_EQ(disk_.readFile(path("Z:\\USR\\BIN\\XCLOCK"), contents), DiskError::None);
    EXPECT_EQ(contents, "xclock");
    EXPECT_TRUE(disk_.driveExists('Z'));
    EXPECT_TRUE(disk_.isDirectory(path("Z:\\USR")));
}

// The names of a host folder that has stood unchanged for a second are kept for the next
// lookups; a name added or taken away after that is seen at once all the same.
TEST_F(HostDrive, AFolderWhoseNamesAreKeptIsReadAgainOnceItChanges)
{
    host_.write("opt/app/Tool", "");
    // Longer than the second the folder must stand unchanged before its names are kept; without
    // the pause the lookups below might never use kept names.
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    EXPECT_EQ(locate("Z:\\OPT\\APP\\TOOL"), host("opt/app/Tool"));
    EXPECT_EQ(locate("Z:\\OPT\\APP\\TOOL"), host("opt/app/Tool"));
    host_.write("opt/app/TOol", ""); // first in sorted order
    // Getting TOol rather than Tool shows that the folder was read again, since the old names
    // would still give a match.
    EXPECT_EQ(locate("Z:\\OPT\\APP\\TOOL"), host("opt/app/TOol"));
    fs::remove(host("opt/app/TOol"));
    fs::remove(host("opt/app/Tool"));
    DiskError error = DiskError::None;
    EXPECT_FALSE(locate("Z:\\OPT\\APP\\TOOL", &error));
    // The folder opt/app still exists, so only the last name is missing: FileNotFound, not
    // PathNotFound.
    EXPECT_EQ(error, DiskError::FileNotFound);
}

TEST_F(HostDrive, SymbolicLinksAreTheHostsOwnAndAreFollowed)
{
    // A relative target is read from the folder that holds the link, so this one points to usr/bin
    // under the host root.
    fs::create_directory_symlink("usr/bin", host("bin"));
    fs::create_symlink("xclock", host("usr/bin/clock"));
    // Lies outside host_, so the link to it shows that following is not limited to the folder
    // standing for the root.
    TempFolder elsewhere;
    elsewhere.write("tool", "tool");
    fs::create_symlink(elsewhere.path() / "tool", host("usr/bin/tool"));

    // The path keeps the link's name, bin, and is not resolved to usr/bin.
    EXPECT_EQ(locate("Z:\\BIN\\XCLOCK"), host("bin/xclock"));
    EXPECT_TRUE(disk_.isDirectory(path("Z:\\BIN")));
    EXPECT_TRUE(disk_.isFile(path("Z:\\BIN\\CLOCK")));
    for (const char* text : {"Z:\\BIN\\CLOCK", "Z:\\USR\\BIN\\CLOCK", "Z:\\BIN\\TOOL"}) {
        std::string contents;
        EXPECT_EQ(disk_.readFile(path(text), contents), DiskError::None) << text;
        EXPECT_FALSE(contents.empty()) << text;
    }
}

TEST_F(HostDrive, ALoopOfLinksOrALinkToNothingIsTold)
{
    fs::create_symlink("self", host("self"));
    fs::create_symlink("pong", host("ping"));
    fs::create_symlink("ping", host("pong"));
    fs::create_symlink("nowhere", host("dangling"));
    struct Case {
        const char* dosPath;
        DiskError error;
    };
    // The error depends on where the walk fails: a dangling link as the last name gives
    // FileNotFound, with a name after it PathNotFound. A loop gives LinkLoop in either place.
    for (Case c : {Case{"Z:\\SELF", DiskError::LinkLoop}, Case{"Z:\\PING", DiskError::LinkLoop},
                   Case{"Z:\\PING\\XCLOCK", DiskError::LinkLoop},
                   Case{"Z:\\DANGLING", DiskError::FileNotFound},
                   Case{"Z:\\DANGLING\\XCLOCK", DiskError::PathNotFound}}) {
        DiskError error = DiskError::None;
        EXPECT_FALSE(locate(c.dosPath, &error)) << c.dosPath;
        EXPECT_EQ(error, c.error) << c.dosPath;
        std::string contents;
        EXPECT_EQ(disk_.readFile(path(c.dosPath), contents), c.error) << c.dosPath;
        EXPECT_FALSE(disk_.isFile(path(c.dosPath))) << c.dosPath;
    }
}

TEST_F(HostDrive, NothingIsWrittenRemovedOrMadeOnZ)
{
    host_.write("etc/motd", "hello");
    // An existing file, a new one in an existing folder and one in a missing folder: ReadOnly
    // comes before any error about the path.
    for (const char* text : {"Z:\\ETC\\MOTD", "Z:\\ETC\\NEW.TXT", "Z:\\NEWDIR\\NEW.TXT"}) {
        EXPECT_EQ(disk_.writeFile(path(text), "changed"), DiskError::ReadOnly) << text;
        DiskError error = DiskError::None;
        EXPECT_FALSE(disk_.hostPathFor(path(text), &error)) << text;
        EXPECT_EQ(error, DiskError::ReadOnly) << text;
    }
    EXPECT_EQ(disk_.removeFile(path("Z:\\ETC\\MOTD")), DiskError::ReadOnly);
    EXPECT_EQ(readHostText(host("etc/motd")), "hello");
    EXPECT_FALSE(fs::exists(host("etc/NEW.TXT")));
    EXPECT_FALSE(fs::exists(host("NEWDIR")));
    EXPECT_NE(std::string(plat::diskErrorText(DiskError::ReadOnly)).find("Z:"), std::string::npos);
}

TEST_F(HostDrive, TheWorldsDrivesKeepTheirRules)
{
    // While the host drive is set, it hides the world's own Z folder.
    world_.write("Z/WORLD.TXT", "of the world");
    // Setting a host drive does not loosen the rule for links on C:, so the same host folder is
    // refused when reached from there.
    fs::create_directory_symlink(host_.path(), world_.path() / "C/HOST");
    EXPECT_FALSE(disk_.isFile(path("Z:\\WORLD.TXT")));
    DiskError error = DiskError::None;
    EXPECT_FALSE(locate("C:\\HOST\\USR", &error));
    EXPECT_EQ(error, DiskError::AccessDenied);
    EXPECT_EQ(disk_.writeFile(path("C:\\NOTES.TXT"), "written"), DiskError::None);
}

TEST_F(HostDrive, WithoutItZIsADriveOfTheWorldLikeAnyOther)
{
    disk_.setHostDrive(std::nullopt);
    DiskError error = DiskError::None;
    EXPECT_FALSE(locate("Z:\\USR\\BIN\\XCLOCK", &error));
    // The world has no Z folder yet; the write below makes it.
    EXPECT_EQ(error, DiskError::PathNotFound);
    EXPECT_FALSE(disk_.driveExists('Z'));
    EXPECT_EQ(disk_.writeFile(path("Z:\\NOTES.TXT"), "world"), DiskError::None);
    EXPECT_EQ(readHostText(world_.path() / "Z/NOTES.TXT"), "world");
    EXPECT_FALSE(fs::exists(host("NOTES.TXT")));
}

TEST_F(HostDrive, TheCurrentDirectoryOnZHasAHostFolder)
{
    EXPECT_EQ(disk_.currentHostFolder(), std::nullopt);
    ASSERT_EQ(disk_.changeDirectory("z:\\usr\\bin"), DiskError::None);
    EXPECT_EQ(disk_.currentHostFolder(), std::nullopt); // C: is still the current drive
    // Gives 25, as selectDisk counts from 0 for A:.
    disk_.selectDisk('Z' - 'A');
    EXPECT_EQ(disk_.currentDirectory(), "Z:\\USR\\BIN");
    EXPECT_EQ(disk_.currentHostFolder(), host("usr/bin"));
    fs::remove_all(host("usr"));
    // The current directory was not changed, so the answer depends on the folder still being there
    // on the host.
    EXPECT_EQ(disk_.currentHostFolder(), std::nullopt);
}

// The machine's own root: a file in a temporary folder is read by its Z: name.
TEST(HostRoot, AHostFileIsReadByItsZName)
{
    TempFolder folder;
    folder.write("Notes.txt", "host text");
    Disk disk(folder.path() / "world");
    disk.setHostDrive(fs::path("/"));
    std::optional<DosPath> name = plat::hostDosPath(folder.path() / "Notes.txt");
    ASSERT_TRUE(name);
    std::string contents;
    // parse raises the name to NOTES.TXT, and the lookup finds Notes.txt on the host whatever the
    // case.
    EXPECT_EQ(disk.readFile(*disk.parse(name->text()), contents), DiskError::None) << name->text();
    EXPECT_EQ(contents, "host text");
}

} // namespace
