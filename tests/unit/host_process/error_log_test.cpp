// Where host programs complain: in the session's log while one is open, never in the error
// output of the process that started them.
#include "host_process.h"
#include "host_programs.h"
#include "program_error_log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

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
        testing::internal::CaptureStderr();
        complain("a font is missing");
        complain("a second program");
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_TRUE(log->holdsAnything());
    }
    EXPECT_EQ(textOf(file), "a font is missing\na second program\n");

    std::string problem;
    auto next = plat::ProgramErrorLog::open(file, problem);
    EXPECT_FALSE(next->holdsAnything());
    EXPECT_EQ(textOf(file), "");
}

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

} // namespace
