// WIN.INI at boot: one that can be used gives no warning, and one that is a symbolic link is
// neither read nor written.
#include "core/machine_fixture.h"

#include <fstream>
#include <iterator>

namespace plat::test {
namespace {

using WinIni = MachineTest;

TEST_F(WinIni, ABootReportsNoTroubleWithAWinIniThatCanBeUsed)
{
    Machine& m = boot();
    ASSERT_TRUE(m.profileWrite("windows", "run", ""));
    m.boot();
    for (const std::string& line : transcript)
        EXPECT_EQ(line.find("warning"), std::string::npos) << line;
}

TEST_F(WinIni, AWinIniThatIsASymbolicLinkIsNeitherReadNorWritten)
{
    Machine& m = boot();
    ASSERT_TRUE(m.profileWrite("windows", "BorderWidth", "3"));
    std::filesystem::path outside = drivesRoot() / "OUTSIDE.INI";
    const std::string outsideText = "[windows]\r\nBorderWidth=9\r\n";
    std::ofstream(outside, std::ios::binary) << outsideText;
    std::filesystem::create_directories(drivesRoot() / "C" / "OTHER");
    std::filesystem::create_symlink(outside, drivesRoot() / "C" / "OTHER" / "WIN.INI");
    MachineSettings settings;
    settings.windowsDirectory = "C:\\OTHER";
    m.setSettings(settings);
    m.boot();
    EXPECT_EQ(m.profileRead("windows", "BorderWidth"), std::nullopt);
    EXPECT_FALSE(m.profileWrite("windows", "BorderWidth", "5"));
    std::ifstream in(outside, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), outsideText);
}

} // namespace
} // namespace plat::test
