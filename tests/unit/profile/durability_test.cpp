// A flush replaces WIN.INI whole or not at all: stopped or failing at any of its steps, it leaves
// the old file or the new one, never a mix, and a failed flush can be made again.
#include "profile_fixture.h"

#include "profile_file_ops.h"

#include <cerrno>
#include <csignal>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

namespace plat::testing {
namespace {

using profile::FaultInjector;
using profile::ScopedFileOps;

constexpr const char* kOldIni = "[windows]\r\nload=\r\n[Dorvalet]\r\nAutosave=0\r\n"
                                "Win0=C:\\WINDOWS\\CLOCK.EXE 1 10 10 200 200\r\n";
constexpr const char* kNewIni = "[windows]\r\nload=\r\n[Dorvalet]\r\nAutosave=1\r\nAutoload=1\r\n"
                                "Win0=C:\\APPS\\A.EXE 3 -4 -4 644 484\r\n"
                                "Win1=C:\\WINDOWS\\PROGMAN.EXE 7 0 448 36 484\r\n";
// So small that the file is written in several steps, each of which can be the one that fails.
constexpr std::size_t kWriteChunk = 40;

class Durability : public ProfileFixture {
  protected:
    // Deletes the whole section first, so that no entry of the old session outlives the new one,
    // then writes it afresh. The changes only wait in the store: WIN.INI stays as it was until a
    // flush.
    void saveSession()
    {
        ProfileStore& s = store();
        ASSERT_TRUE(s.writeString("Dorvalet", nullptr, nullptr));
        ASSERT_TRUE(s.writeString("Dorvalet", "Autosave", "1"));
        ASSERT_TRUE(s.writeString("Dorvalet", "Autoload", "1"));
        ASSERT_TRUE(s.writeString("Dorvalet", "Win0", "C:\\APPS\\A.EXE 3 -4 -4 644 484"));
        ASSERT_TRUE(s.writeString("Dorvalet", "Win1", "C:\\WINDOWS\\PROGMAN.EXE 7 0 448 36 484"));
    }
    std::vector<std::string> folderNames() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        return names;
    }
    // Stops the process before the given step of the flush; true when it was stopped there, false
    // when the flush ended first.
    bool flushKilledAt(int step)
    {
        // The child flushes from its own copy of the process, so the kill costs the test nothing
        // but the child; the parent looks at the file that is left.
        pid_t child = ::fork();
        if (child == 0) {
            FaultInjector faults;
            faults.limitWrites(kWriteChunk);
            faults.beforeEach([step](int now, std::string_view) {
                if (now == step) ::kill(::getpid(), SIGKILL);
            });
            // Saved before the injector is put in place, so that step 1 is the first file
            // operation of the flush and not one of reading the file.
            saveSession();
            ScopedFileOps use(faults.ops());
            store().flush();
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        // A child that came to _exit was not signalled; that tells the caller that the flush has
        // fewer steps than the one asked for.
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }
};

TEST_F(Durability, TheSessionSaveGivesTheNewFile)
{
    writeIni(kOldIni);
    saveSession();
    ASSERT_TRUE(store().flush());
    EXPECT_EQ(iniText(), kNewIni);
}

// Tries step 1, 2, 3 and so on, each from a fresh old file, until a flush outruns the kill. The
// number of steps is thus found out and not written down here.
TEST_F(Durability, AKillAtAnyStepLeavesTheOldFileOrTheNew)
{
    int killsWithOld = 0;
    int killsWithNew = 0;
    for (int step = 1;; ++step) {
        writeIni(kOldIni);
        bool killed = flushKilledAt(step);
        std::string text = iniText();
        if (!killed) {
            EXPECT_EQ(text, kNewIni) << "a flush that ran to its end";
            break;
        }
        ASSERT_TRUE(text == kOldIni || text == kNewIni) << "killed at step " << step << ":\n"
                                                        << text;
        ++(text == kOldIni ? killsWithOld : killsWithNew);
        ASSERT_LT(step, 100) << "the flush never ends";
    }
    // The 134 bytes of kNewIni take four writes of at most 40. With the open, the fsync, the close
    // and the rename, that makes eight points where a kill comes before the rename is done and
    // leaves the old file.
    EXPECT_GE(killsWithOld, 5) << "the creation, writes, flush and close of the copy";
    EXPECT_GE(killsWithNew, 1) << "the flush of the folder";
}

// The errno to inject, and the system's wording for it, which the report must contain.
struct InjectedError {
    int error;
    const char* text;
};

std::ostream& operator<<(std::ostream& out, const InjectedError& e)
{
    return out << e.text;
}

class FailingFlush : public Durability, public ::testing::WithParamInterface<InjectedError> {};

TEST_P(FailingFlush, AtAnyStepKeepsTheChangesForALaterFlush)
{
    for (int step = 1;; ++step) {
        // The store goes before the file is rewritten, because a store writes what is pending when
        // it goes away and could overwrite kOldIni.
        dropStore();
        writeIni(kOldIni);
        reports.clear();
        saveSession();
        FaultInjector faults;
        faults.limitWrites(kWriteChunk);
        faults.failAt(step, GetParam().error);
        bool flushed;
        {
            // The faults end with this block, so the later flush works on the real file
            // operations.
            ScopedFileOps use(faults.ops());
            flushed = store().flush();
        }
        // The flush ended before it reached the failing step, so nothing was injected and it must
        // have succeeded.
        if (faults.steps() < step) {
            EXPECT_TRUE(flushed);
            EXPECT_EQ(iniText(), kNewIni);
            break;
        }
        SCOPED_TRACE("failed at step " + std::to_string(step));
        EXPECT_FALSE(flushed);
        std::string text = iniText();
        // An error after the rename leaves the new file in place, yet the flush still counts as
        // failed and the changes as pending, since the rename may not have reached the disk.
        EXPECT_TRUE(text == kOldIni || text == kNewIni) << text;
        EXPECT_EQ(folderNames(), std::vector<std::string>{"WIN.INI"}) << "no copy left behind";
        EXPECT_TRUE(store().dirty());
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_NE(reports[0].find("WIN.INI"), std::string::npos) << reports[0];
        EXPECT_NE(reports[0].find(GetParam().text), std::string::npos) << reports[0];

        EXPECT_TRUE(store().flush());
        EXPECT_FALSE(store().dirty());
        EXPECT_EQ(iniText(), kNewIni);
        ASSERT_LT(step, 100) << "the flush never ends";
    }
}

INSTANTIATE_TEST_SUITE_P(Errors, FailingFlush,
                         ::testing::Values(InjectedError{ENOSPC, "No space left on device"},
                                           InjectedError{EIO, "Input/output error"}));

// Syncing the copy before the rename keeps a crash from leaving the name on a file without its
// contents; syncing the folder afterwards makes the rename itself last.
TEST_F(Durability, TheCopyReachesTheDiskBeforeItsRenameAndTheFolderAfter)
{
    writeIni(kOldIni);
    saveSession();
    std::vector<std::string> operations;
    FaultInjector faults;
    faults.limitWrites(kWriteChunk);
    faults.beforeEach([&operations](int, std::string_view operation) {
        // Writes in a row are noted as one, so the expected list does not depend on the chunk
        // size.
        if (operations.empty() || operation != "write" || operations.back() != "write")
            operations.emplace_back(operation);
    });
    ScopedFileOps use(faults.ops());
    ASSERT_TRUE(store().flush());
    EXPECT_EQ(operations, (std::vector<std::string>{"open", "write", "fsync", "close", "rename",
                                                    "open", "fsync", "close"}));
}

TEST_F(Durability, AFlushThatKeepsFailingIsReportedOnce)
{
    writeIni(kOldIni);
    saveSession();
    FaultInjector faults;
    // The fsync of the copy comes before the rename, so WIN.INI keeps its old text through both
    // attempts.
    faults.failEvery("fsync", EIO);
    ScopedFileOps use(faults.ops());
    EXPECT_FALSE(store().flush());
    EXPECT_FALSE(store().flush());
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_EQ(iniText(), kOldIni);
}

TEST_F(ProfileFixture, MovingToAnotherFileFlushesTheOldOneFirst)
{
    writeIni("[w]\r\nk=1\r\n");
    std::filesystem::path other = folder / "OTHER.INI";
    std::ofstream(other, std::ios::binary) << "[w]\r\nk=other\r\n";
    ASSERT_TRUE(store().writeString("w", "k", "2"));
    // The pending change belongs to the old file and must be written there, not carried over into
    // the new one.
    store().setFile(other);
    EXPECT_EQ(iniText(), "[w]\r\nk=2\r\n");
    EXPECT_EQ(read("w", "k"), "other");
    EXPECT_EQ(store().file(), other);
}

TEST_F(ProfileFixture, AStoreThatGoesAwayFlushesWhatIsPending)
{
    ASSERT_TRUE(store().writeString("w", "k", "1"));
    dropStore();
    EXPECT_EQ(iniText(), "[w]\r\nk=1\r\n");
}

} // namespace
} // namespace plat::testing
