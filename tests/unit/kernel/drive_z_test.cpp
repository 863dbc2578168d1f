// Drive Z:, the host's files: seen only by a machine whose settings give it, and never written.
#include "core/machine_fixture.h"

#include "disk/temp_folder.h"
#include "host_names.h"

#include <filesystem>
#include <fstream>

namespace plat::test {
namespace {

using DriveZ = MachineTest;

// Reads the file its command line names and writes the text into WIN.INI.
int PASCAL ReaderMain(HINSTANCE, HINSTANCE, LPSTR commandLine, int)
{
    char text[64] = "";
    HFILE file = _lopen(commandLine, 0);
    if (file == HFILE_ERROR) {
        WriteProfileString("test", "read", "cannot open");
        return 0;
    }
    UINT count = _lread(file, text, sizeof text - 1);
    text[count == UINT(-1) ? 0 : count] = '\0';
    _lclose(file);
    WriteProfileString("test", "read", text);
    return 0;
}

// _lopen reads nothing of a file before the program asks: a file of 16 GiB (sparse, so that it
// costs the disk nothing) gives its first bytes to a program that reads 63 of them, without its
// whole being read into memory first.
TEST_F(DriveZ, AProgramReadsOfAFileOnlyWhatItAsksFor)
{
    Machine& m = boot({{"READER", ReaderMain, nullptr}});
    program("C:\\APPS\\READER.EXE", {"builtin=READER"});
    const std::filesystem::path big = drivesRoot() / "C" / "BIG.GRP";
    {
        std::ofstream out(big, std::ios::binary);
        out << "the first line";
    }
    std::filesystem::resize_file(big, std::uintmax_t(16) << 30);
    EXPECT_GE(m.start("C:\\APPS\\READER.EXE C:\\BIG.GRP"), 32u);
    EXPECT_EQ(m.profileRead("test", "read"), "the first line");
}

TEST_F(DriveZ, OnlyAMachineWithTheHostDriveSeesTheHostsFilesOnZ)
{
    TempFolder host;
    host.write("Host.txt", "host text");
    std::optional<DosPath> name = hostDosPath(host.path() / "Host.txt");
    ASSERT_TRUE(name);
    Machine& m = boot({{"READER", ReaderMain, nullptr}});
    program("C:\\APPS\\READER.EXE", {"builtin=READER"});

    EXPECT_GE(m.start("C:\\APPS\\READER.EXE " + name->text()), 32u);
    EXPECT_EQ(m.profileRead("test", "read"), "cannot open");
    EXPECT_EQ(m.start("Z:\\USR\\BIN\\XCLOCK"), 3u);

    MachineSettings settings;
    settings.hostDriveZ = true;
    m.setSettings(settings);
    m.boot();
    EXPECT_GE(m.start("C:\\APPS\\READER.EXE " + name->text()), 32u);
    EXPECT_EQ(m.profileRead("test", "read"), "host text");
    Outcome written = m.writeFile(name->text(), "changed");
    EXPECT_NE(written.error.find(name->text()), std::string::npos) << written.error;
    EXPECT_NE(written.error.find("drive Z:"), std::string::npos) << written.error;
    EXPECT_FALSE(m.removeFile(name->text()));
    EXPECT_EQ(readHostText(host.path() / "Host.txt"), "host text");
}

} // namespace
} // namespace plat::test
