// A save of 256 windows meets a full disk, an I/O error or a kill at each step of the flush that
// makes it durable. WIN.INI is then always the old file or the new one, byte for byte, so the
// session section is never half written; a failed save is told on the operator's side (a
// "warning:" line of the transcript) while the session goes on to its end, and what could not be
// written is written at the next chance.
#include "dorvalet_world.h"

#include "profile_file_ops.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace reliability {
namespace {

using plat::profile::FaultInjector;
using plat::profile::ScopedFileOps;

constexpr const char* kMany = "C:\\APPS\\MANY.EXE";
// Clock is started by Windows itself, so the restore leaves it out, and the old section differs
// from any new one from its first window key on.
constexpr const char* kOldIni = "[windows]\r\nload=clock\r\nrun=\r\n"
                                "[Dorvalet]\r\nAutosave=1\r\nAutoload=0\r\n"
                                "Win0=C:\\WINDOWS\\CLOCK.EXE 7 0 448 36 484\r\n";
// About 40 bytes a window key: the new file is written in a dozen steps, each of which can be the
// one that fails.
constexpr std::size_t kWriteChunk = 1024;

class SaveOf256Windows : public ::testing::Test {
  protected:
    SaveOf256Windows()
    {
        std::ofstream(world.drives() / "C" / "APPS" / "MANY.EXE", std::ios::binary)
            << "MZ Windows 3.x program\r\ntitle=Many\r\nwindows=64\r\n";
        // Program Manager keeps its settings as they are, so that WIN.INI is the one file that
        // the end of the session replaces.
        std::ofstream(world.drives() / "C" / "WINDOWS" / "PROGMAN.INI", std::ios::binary)
            << "[Settings]\r\nSaveSettings=0\r\n";
    }

    // Dorvalet restores (nothing: its one window is Clock's), then the user opens 256 windows.
    void runUpToTheSave()
    {
        world.writeIni(kOldIni);
        world.bootAndRestore();
        for (int i = 0; i < 4; ++i) world.machine().start(kMany);
    }

    // The save of a run without faults: the new file, and the file operations of its flush.
    void recordTheSave()
    {
        runUpToTheSave();
        FaultInjector counting;
        counting.limitWrites(kWriteChunk);
        counting.beforeEach(
            [this](int, std::string_view operation) { operations.emplace_back(operation); });
        {
            ScopedFileOps use(counting.ops());
            world.endSession();
        }
        newIni = world.iniText();
        world.dropMachine();
        world.transcript.clear();
        world.boxes.clear();
    }

    bool isOldOrNew(const std::string& text) const { return text == kOldIni || text == newIni; }

    std::vector<std::string> windowsFolder() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(world.winIni().parent_path()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    DorvaletWorld world;
    std::vector<std::string> operations;
    std::string newIni;
};

TEST_F(SaveOf256Windows, WithoutFaultsWritesEveryWindowInOneReplacement)
{
    recordTheSave();
    for (int i = 0; i < 256; ++i)
        EXPECT_NE(newIni.find("\r\nWin" + std::to_string(i) + "=C:\\APPS\\MANY.EXE 1 "),
                  std::string::npos)
            << i;
    EXPECT_EQ(newIni.find("CLOCK.EXE 7"), std::string::npos);
    EXPECT_EQ(std::count(operations.begin(), operations.end(), "rename"), 1);
    EXPECT_GE(std::count(operations.begin(), operations.end(), "write"), 10);
}

// Each time the machine is stopped before step N of the flush, for every N until the flush runs
// to its end: the kill of a child process that plays the whole session.
TEST_F(SaveOf256Windows, AKillAtAnyStepLeavesTheOldFileOrTheNew)
{
    recordTheSave();
    ASSERT_FALSE(operations.empty());
    int killsWithOld = 0;
    int killsWithNew = 0;
    for (int step = 1; step <= static_cast<int>(operations.size()) + 1; ++step) {
        SCOPED_TRACE("killed before step " + std::to_string(step));
        world.writeIni(kOldIni);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            runUpToTheSave();
            FaultInjector faults;
            faults.limitWrites(kWriteChunk);
            faults.beforeEach([step](int now, std::string_view) {
                if (now == step) ::kill(::getpid(), SIGKILL);
            });
            ScopedFileOps use(faults.ops());
            world.endSession();
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        std::string text = world.iniText();
        ASSERT_TRUE(isOldOrNew(text)) << text;
        if (!killed) {
            EXPECT_EQ(step, static_cast<int>(operations.size()) + 1) << "the child ran to its end";
            EXPECT_EQ(text, newIni);
            break;
        }
        ++(text == kOldIni ? killsWithOld : killsWithNew);
    }
    EXPECT_GE(killsWithOld, 10) << "the creation, the writes, the flush and the rename";
    EXPECT_GE(killsWithNew, 1) << "the flush of the folder";
}

struct InjectedError {
    int error;
    const char* text;
};

std::ostream& operator<<(std::ostream& out, const InjectedError& e)
{
    return out << e.text;
}

class FailingSave : public SaveOf256Windows, public ::testing::WithParamInterface<InjectedError> {};

// From step N of the flush on, every file operation fails, as on a disk that is full or gone bad
// (all but the removal of the temporary copy, which a full disk still allows). Before every step
// WIN.INI is looked at.
TEST_P(FailingSave, AtAnyStepKeepsTheOldFileTellsTheOperatorAndEndsTheSession)
{
    recordTheSave();
    std::vector<std::string> windowsNames = windowsFolder();
    auto rename = std::find(operations.begin(), operations.end(), "rename");
    int renameStep = static_cast<int>(rename - operations.begin()) + 1;
    for (int step = 1; step <= static_cast<int>(operations.size()); ++step) {
        SCOPED_TRACE("failing from step " + std::to_string(step) + ", " + operations[step - 1]);
        runUpToTheSave();
        FaultInjector faults;
        faults.limitWrites(kWriteChunk);
        std::vector<std::string> seen;
        faults.beforeEach([&](int now, std::string_view operation) {
            seen.push_back(world.iniText());
            if (now >= step && operation != "unlink") faults.failAt(now, GetParam().error);
        });
        {
            ScopedFileOps use(faults.ops());
            world.endSession();
        }
        for (const std::string& text : seen) ASSERT_TRUE(isOldOrNew(text)) << text;
        EXPECT_EQ(world.iniText(), step <= renameStep ? kOldIni : newIni);
        EXPECT_FALSE(world.machine().booted()) << "the session went on to its end";
        EXPECT_EQ(world.machine().module(kDorvalet).lastExitCode, 0);
        // Told once for each way it failed, however often it is tried again.
        std::vector<std::string> warnings = world.warnings();
        ASSERT_FALSE(warnings.empty());
        EXPECT_LE(warnings.size(), 2u) << ::testing::PrintToString(warnings);
        for (const std::string& warning : warnings) {
            EXPECT_NE(warning.find("WIN.INI: the changes were not saved"), std::string::npos)
                << warning;
            EXPECT_NE(warning.find(GetParam().text), std::string::npos) << warning;
        }
        EXPECT_EQ(windowsFolder(), windowsNames) << "no temporary copy left behind";

        world.dropMachine();
        EXPECT_EQ(world.iniText(), newIni) << "written once the disk works again";
        world.transcript.clear();
    }
}

INSTANTIATE_TEST_SUITE_P(Errors, FailingSave,
                         ::testing::Values(InjectedError{ENOSPC, "No space left on device"},
                                           InjectedError{EIO, "Input/output error"}));

} // namespace
} // namespace reliability
