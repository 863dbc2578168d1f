// Where host programs complain: in the session's log while one is open, never in the error
// output of the process that started them.
#include "host_process.h"
#include "host_programs.h"
#include "program_error_log.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

namespace {

namespace fs = std::filesystem;

// Gives the whole file as one string. A file that cannot be opened gives an empty string too.
std::string textOf(const fs::path& path)
{
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs a program that writes `words` on its error output, to its end.
void complain(const std::string& words)
{
    // The words go between single quotes in the shell, so they must hold none themselves. The wait
    // below means that the shell has written its output when this function returns.
    plat::HostStart started =
        plat::startHostProcess({"/bin/sh", {"-c", "echo '" + words + "' >&2"}, ":99", "/", ""});
    ASSERT_TRUE(started.process) << started.error;
    EXPECT_EQ(started.process->wait().exitCode, 0);
}

TEST(ProgramErrorLog, TakesTheProgramsErrorOutputAndIsMadeAnewBySession)
{
    TempFolder folder;
    fs::path file = folder.path() / "program-errors.log";
    {
        std::string problem;
        auto log = plat::ProgramErrorLog::open(file, problem);
        EXPECT_EQ(problem, "");
        EXPECT_FALSE(log->holdsAnything());
        // The test's own error output is captured to show that nothing the programs write comes
        // through there.
        testing::internal::CaptureStderr();
        complain("a font is missing");
        complain("a second program");
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_TRUE(log->holdsAnything());
    }
    // Read after the log object has gone: the file outlives it, and is emptied only when the same
    // path is opened again.
    EXPECT_EQ(textOf(file), "a font is missing\na second program\n");

    std::string problem;
    auto next = plat::ProgramErrorLog::open(file, problem);
    EXPECT_FALSE(next->holdsAnything());
    EXPECT_EQ(textOf(file), "");
}

// The parent folder is missing, so the file cannot be made, yet open still gives a log object.
// While it lives, what programs write is lost; once it has gone, they write to their starter's
// error output again. One capture spans both, so "told" alone proves that "dropped" did not come
// through.
TEST(ProgramErrorLog, ALogThatCannotBeWrittenDropsTheOutputAndSaysWhy)
{
    TempFolder folder;
    fs::path file = folder.path() / "no-such-folder" / "program-errors.log";
    testing::internal::CaptureStderr();
    {
        std::string problem;
        auto log = plat::ProgramErrorLog::open(file, problem);
        EXPECT_NE(problem.find("cannot write the programs' log " + file.string()),
                  std::string::npos)
            << problem;
        complain("dropped");
        EXPECT_FALSE(log->holdsAnything());
    }
    // Without a log, a program complains where its starter does.
    complain("told");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "told\n");
}

// The log keeps the beginning of what the programs write and counts the rest: a program that
// warns in a loop cannot fill the disk that holds the session.
TEST(ProgramErrorLog, KeepsItsBeginningAndCountsTheRest)
{
    TempFolder folder;
    fs::path file = folder.path() / "program-errors.log";
    struct Case {
        const char* what;
        std::size_t written;
        std::size_t bound;
    };
    // At exactly the bound no note is added. With 1000 bytes and a bound of 100, the file keeps
    // 100 and the note counts the other 900.
    for (const Case& c : {Case{"within the bound", 40, 100}, Case{"to the bound", 100, 100},
                          Case{"past it", 1000, 100}, Case{"far past it", 3 << 20, 1 << 20}}) {
        {
            std::string problem;
            auto log = plat::ProgramErrorLog::open(file, problem, c.bound);
            plat::HostStart started = plat::startHostProcess(
                {"/bin/sh",
                 {"-c", "head -c " + std::to_string(c.written) + " /dev/zero | tr '\\0' x >&2"},
                 ":99",
                 "/",
                 ""});
            ASSERT_TRUE(started.process) << started.error;
            // The program must end normally even with 3 MiB written against a bound of 1 MiB: the
            // bytes past the bound are still taken from it, so it neither blocks nor fails.
            EXPECT_EQ(started.process->wait().exitCode, 0) << c.what;
            EXPECT_TRUE(log->holdsAnything()) << c.what;
        }
        const std::size_t kept = std::min(c.written, c.bound);
        std::string expected(kept, 'x');
        if (c.written > c.bound)
            expected += "\n[the programs wrote " + std::to_string(c.written - c.bound) +
                        " bytes more, past the first " + std::to_string(c.bound) +
                        " that this log keeps]\n";
        EXPECT_EQ(textOf(file), expected) << c.what;
    }
}

TEST(ProgramErrorLog, AProgramThatWritesWithoutEndNeitherFillsItNorHoldsItsEnd)
{
    TempFolder folder;
    fs::path file = folder.path() / "program-errors.log";
    // Declared outside the block so that the process can outlive the log.
    std::optional<plat::HostProcess> endless;
    {
        std::string problem;
        auto log = plat::ProgramErrorLog::open(file, problem, 4096);
        // exec puts yes in the shell's place, so the kill at the end is aimed at yes itself.
        plat::HostStart started =
            plat::startHostProcess({"/bin/sh", {"-c", "exec yes 'a warning' >&2"}, ":99", "/", ""});
        ASSERT_TRUE(started.process) << started.error;
        endless = std::move(started.process);
        for (int i = 0; i < 5000 && !log->holdsAnything(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // The loop above ends at the first output; this pause gives yes the time to write past the
        // 4096 bytes.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    } // the log goes while the program still writes
    const std::string text = textOf(file);
    EXPECT_EQ(text.substr(0, 10), "a warning\n");
    // The 200 leave room for the note, which comes on top of the bound. How much was dropped
    // varies from run to run, so only the note's end is looked for.
    EXPECT_LT(text.size(), 4096u + 200u);
    EXPECT_NE(text.find("past the first 4096 that this log keeps]"), std::string::npos);
    endless->kill();
}

} // namespace
