// A user may edit WIN.INI while the machine runs: the store sees the edit at its next call, and
// changes of its own not yet flushed are made again on top of it.
#include "profile_fixture.h"

#include <fstream>

namespace plat::testing {
namespace {

// Plays an outside editor against one live store: each test changes WIN.INI from outside the
// store, then reads, writes or flushes to see whose bytes count. The first tests only read, the
// next mix the store's own writes with outside ones, and the last switch on lookOncePerTurn, where
// a flush ends the turn and lets the next read look again. The fixture creates the store at the
// first call of store(), so text written before that is simply its starting file.
TEST_F(ProfileFixture, AnEditorsSaveIsSeenAtTheNextRead)
{
    writeIni("[windows]\r\nload=clock.exe\r\n");
    EXPECT_EQ(read("windows", "load"), "clock.exe");
    writeIni("[windows]\r\nload=notepad.exe\r\n");
    EXPECT_EQ(read("windows", "load"), "notepad.exe");
}

TEST_F(ProfileFixture, AnEditInPlaceIsSeenAtTheNextRead)
{
    writeIni("[windows]\r\nload=clock.exe\r\n");
    EXPECT_EQ(read("windows", "load"), "clock.exe");
    // Appending keeps the same file, where writeIni renames a new one into place, so a check of
    // the file's identity alone would miss this edit. The unnamed stream closes at the end of the
    // statement, which puts the bytes in the file before the read.
    std::ofstream(ini, std::ios::binary | std::ios::app) << "run=calc.exe\r\n";
    EXPECT_EQ(read("windows", "run"), "calc.exe");
}

TEST_F(ProfileFixture, AFileThatAppearsIsRead)
{
    EXPECT_EQ(read("windows", "load"), "");
    writeIni("[windows]\r\nload=clock.exe\r\n");
    EXPECT_EQ(read("windows", "load"), "clock.exe");
}

TEST_F(ProfileFixture, PendingChangesAreMadeAgainOnTopOfAnOutsideEdit)
{
    writeIni("[windows]\r\nload=\r\n[Dorvalet]\r\nWin0=A.EXE 1 0 0 9 9\r\n");
    ASSERT_TRUE(store().writeString("Dorvalet", nullptr, nullptr));
    ASSERT_TRUE(store().writeString("Dorvalet", "Autosave", "1"));
    ASSERT_TRUE(store().writeString("windows", "load", "clock.exe"));

    writeIni("[windows]\r\nload=\r\nrun=calc.exe\r\n[Dorvalet]\r\nWin0=A.EXE 1 0 0 9 9\r\n"
             "[Colors]\r\nBackground=192 192 192\r\n");
    EXPECT_EQ(read("windows", "run"), "calc.exe") << "the edit is seen";
    // The edited file still holds Win0, so an empty answer proves the removal was applied again to
    // the new text.
    EXPECT_EQ(read("Dorvalet", "Win0"), "") << "the pending removal still holds";
    EXPECT_TRUE(store().dirty());

    ASSERT_TRUE(store().flush());
    EXPECT_EQ(iniText(), "[windows]\r\nload=clock.exe\r\nrun=calc.exe\r\n[Colors]\r\n"
                         "Background=192 192 192\r\n[Dorvalet]\r\nAutosave=1\r\n");
}

TEST_F(ProfileFixture, AnOutsideEditAfterAFlushIsNotOverwritten)
{
    writeIni("[w]\r\nk=1\r\n");
    ASSERT_TRUE(store().writeString("w", "k", "2"));
    ASSERT_TRUE(store().flush());
    writeIni("[w]\r\nk=2\r\nuser=yes\r\n");
    ASSERT_TRUE(store().writeString("w", "j", "3"));
    ASSERT_TRUE(store().flush());
    EXPECT_EQ(iniText(), "[w]\r\nk=2\r\nuser=yes\r\nj=3\r\n");
}

// The machine's store looks at the file once per turn of the system lock, and every turn ends
// with a flush.
TEST_F(ProfileFixture, OncePerTurnAnOutsideEditIsSeenInTheNextTurn)
{
    writeIni("[windows]\r\nload=clock.exe\r\n");
    store().lookOncePerTurn();
    EXPECT_EQ(read("windows", "load"), "clock.exe");
    writeIni("[windows]\r\nload=notepad.exe\r\n");
    // The read keeps to the text seen earlier in this turn, while value() below looks at the file
    // again.
    EXPECT_EQ(read("windows", "load"), "clock.exe") << "the turn goes on with what it saw";
    EXPECT_EQ(store().value("windows", "load"), "notepad.exe") << "the operator looks every time";
    // Nothing is pending here; the flush serves to end the turn.
    ASSERT_TRUE(store().flush());
    writeIni("[windows]\r\nload=calc.exe\r\n");
    EXPECT_EQ(read("windows", "load"), "calc.exe");
}

TEST_F(ProfileFixture, OncePerTurnTheFlushStillKeepsAnOutsideEditOfTheSameTurn)
{
    writeIni("[windows]\r\nload=clock.exe\r\n");
    store().lookOncePerTurn();
    EXPECT_EQ(read("windows", "load"), "clock.exe");
    writeIni("[windows]\r\nload=clock.exe\r\nrun=calc.exe\r\n");
    // The store last looked before run=calc.exe was added, so the flush has to take up that line
    // as well as write its own.
    ASSERT_TRUE(store().writeString("Dorvalet", "Autosave", "1"));
    ASSERT_TRUE(store().flush());
    EXPECT_EQ(iniText(),
              "[windows]\r\nload=clock.exe\r\nrun=calc.exe\r\n[Dorvalet]\r\nAutosave=1\r\n");
}

} // namespace
} // namespace plat::testing
