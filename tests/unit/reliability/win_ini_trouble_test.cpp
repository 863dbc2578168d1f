// WIN.INI made read-only, taken away while Windows runs, or put outside the world behind a link,
// as a user may do it. A read-only file is a desktop the user has frozen: it is restored each
// time and never written, and the save that cannot be written is told to the operator. A file
// that has gone reads as empty: the restore finds nothing to do, and the save makes WIN.INI anew
// with the session section alone. A link out of the world is not followed: WIN.INI reads as
// empty and is never written, and the operator is told why.
#include "dorvalet_world.h"

#include <sys/stat.h>

namespace reliability {
namespace {

constexpr const char* kCalc = "C:\\APPS\\CALC.EXE";
constexpr const char* kWrite = "C:\\APPS\\WRITE.EXE";
constexpr const char* kIni = "[windows]\r\nload=\r\n"
                             "[Dorvalet]\r\nAutosave=1\r\nAutoload=0\r\n"
                             "Win0=C:\\APPS\\CALC.EXE 1 10 10 300 200\r\n";

class TroubledWinIni : public ::testing::Test {
  protected:
    DorvaletWorld world;
};

TEST_F(TroubledWinIni, ReadOnlyIsRestoredEachTimeAndNeverWritten)
{
    world.writeIni(kIni);
    ASSERT_EQ(::chmod(world.winIni().c_str(), 0444), 0);
    for (int session = 1; session <= 2; ++session) {
        SCOPED_TRACE("session " + std::to_string(session));
        world.bootAndRestore();
        ASSERT_EQ(world.windowsOf(kCalc).size(), 1u);
        EXPECT_TRUE(world.windowsOf(kCalc)[0].visible);
        world.machine().start(kWrite);
        world.endSession();
        EXPECT_FALSE(world.machine().booted()) << "Windows ends all the same";
        EXPECT_EQ(world.iniText(), kIni);
        std::vector<std::string> warnings = world.warnings();
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_EQ(warnings[0], "warning: WIN.INI: the changes were not saved, the file is "
                               "read-only; they are kept for the next try");
        world.dropMachine();
        world.transcript.clear();
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(world.winIni().parent_path()),
                            std::filesystem::directory_iterator()),
              9)
        << "no temporary copy beside it (the programs, SYSTEM, WIN.INI, PROGMAN.INI and the "
           "three group files)";
}

TEST_F(TroubledWinIni, GoneBeforeTheSaveIsMadeAnewWithTheSessionAlone)
{
    world.writeIni(kIni);
    world.bootAndRestore();
    world.machine().start(kWrite);
    std::filesystem::remove(world.winIni());
    world.endSession();
    EXPECT_TRUE(world.boxes.empty()) << "Autosave was read at the restore";
    EXPECT_TRUE(world.warnings().empty());
    std::string text = world.iniText();
    EXPECT_EQ(text.rfind("[Dorvalet]\r\nAutosave=1\r\nAutoload=0\r\nWin0=", 0), 0u) << text;
    EXPECT_EQ(world.machine().profileKeys("Dorvalet"),
              (std::vector<std::string>{"Autosave", "Autoload", "Win0", "Win1", "Win2"}));
    EXPECT_FALSE(world.machine().profileHasSection("windows"));
}

TEST_F(TroubledWinIni, GoneBeforeTheRestoreRestoresNothingAndAsksAtTheEnd)
{
    world.writeIni(kIni);
    world.machine().boot();
    std::filesystem::remove(world.winIni());
    world.machine().start(kDorvalet);
    world.answerBoxes();
    EXPECT_TRUE(world.boxes.empty());
    EXPECT_EQ(world.machine().module(kCalc).started, 0);
    world.endSession();
    EXPECT_EQ(world.boxes, std::vector<std::string>{"Save this session?"})
        << "the Autosave setting went with the file";
    EXPECT_EQ(world.machine().profileRead("Dorvalet", "Autosave"), "0");
    EXPECT_EQ(world.machine().profileRead("Dorvalet", "Win0"),
              "C:\\DORVALET\\DORVALET.EXE 7 21 405 53 437");
}

TEST_F(TroubledWinIni, ALinkOutOfTheWorldIsNeitherFollowedNorReplaced)
{
    std::filesystem::path outside = world.outsideFolder() / "WIN.INI";
    std::filesystem::create_directories(outside.parent_path());
    std::ofstream(outside, std::ios::binary) << kIni;
    std::filesystem::remove(world.winIni());
    std::filesystem::create_symlink(outside, world.winIni());
    world.bootAndRestore();
    EXPECT_EQ(world.machine().module(kCalc).started, 0) << "the section behind it is not read";
    world.endSession();
    EXPECT_FALSE(world.machine().booted());
    EXPECT_EQ(slurp(outside), kIni);
    EXPECT_TRUE(std::filesystem::is_symlink(world.winIni()));
    std::vector<std::string> warnings = world.warnings();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("WIN.INI cannot be read"), std::string::npos) << warnings[0];
}

} // namespace
} // namespace reliability
