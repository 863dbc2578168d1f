/*
 * Checks which folder a session gets as its runtime folder and what becomes of it afterwards. Each
 * test sets XDG_RUNTIME_DIR, lets giveOrMake choose, and closes an inner block so that the folder
 * object is destroyed before the disk is examined. A usable given folder must survive with its
 * contents, while one made for the session must vanish.
 */
#include "xsession/runtime_folder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;

// Sets an environment variable for one test and gives back what it was.
class ScopedVariable {
  public:
    ScopedVariable(const char* name, std::optional<std::string> value) : name_(name)
    {
        // Copied before the change, since setenv may invalidate the pointer getenv returned.
        if (const char* was = std::getenv(name)) was_ = was;
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }
    ~ScopedVariable()
    {
        // A variable that was unset is removed again, which differs from leaving it empty.
        if (was_)
            ::setenv(name_, was_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

  private:
    // Only the pointer is kept, so the name must outlive the object; the tests pass literals.
    const char* name_;
    std::optional<std::string> was_;
};

class RuntimeFolders : public ::testing::Test {
  protected:
    void SetUp() override
    {
        // Worked out before a test redirects TMPDIR, which temp_directory_path reads.
        scratch = fs::temp_directory_path() / ("runtime-test-" + std::to_string(::getpid()));
        fs::create_directories(scratch);
    }
    void TearDown() override { fs::remove_all(scratch); }
    fs::path scratch;
};

TEST_F(RuntimeFolders, AGivenFolderIsKept)
{
    ScopedVariable given("XDG_RUNTIME_DIR", scratch.string());
    std::string problem;
    {
        xsession::RuntimeFolder folder = xsession::RuntimeFolder::giveOrMake(problem);
        EXPECT_EQ(scratch, folder.path());
        EXPECT_FALSE(folder.madeBySession());
        std::ofstream(scratch / "bus") << "the desktop's";
    }
    EXPECT_TRUE(fs::exists(scratch / "bus"));
    EXPECT_TRUE(problem.empty());
}

TEST_F(RuntimeFolders, AMadeFolderIsPrivateAndGoesWhole)
{
    struct Case {
        const char* name;
        std::optional<std::string> given;
    };
    const Case cases[] = {
        {"none given", std::nullopt},
        {"a relative path", std::string("run/user")},
        {"a folder that is not there", (fs::temp_directory_path() / "no-such-runtime").string()},
    };
    for (const Case& c : cases) {
        ScopedVariable given("XDG_RUNTIME_DIR", c.given);
        // Makes the new folder land in scratch, where its parent can be checked and TearDown
        // clears up after a failure.
        ScopedVariable temporary("TMPDIR", scratch.string());
        std::string problem;
        fs::path made;
        {
            xsession::RuntimeFolder folder = xsession::RuntimeFolder::giveOrMake(problem);
            made = folder.path();
            ASSERT_TRUE(folder.madeBySession()) << c.name;
            EXPECT_EQ(scratch, made.parent_path()) << c.name;
            struct stat facts {};
            ASSERT_EQ(0, ::stat(made.c_str(), &facts));
            EXPECT_EQ(0700u, facts.st_mode & 0777) << c.name;
            fs::create_directories(made / "doc/inner");
            std::ofstream(made / "doc/inner/file") << "x";
            // The link leads to the folder's own parent, so a removal that followed it would
            // delete scratch too.
            fs::create_symlink(scratch, made / "link-out");
        }
        EXPECT_FALSE(fs::exists(made)) << c.name;
        // The link was removed, never followed.
        EXPECT_TRUE(fs::exists(scratch)) << c.name;
        // Falling back to a made folder is normal and must not be reported as a problem.
        EXPECT_TRUE(problem.empty()) << c.name << ": " << problem;
    }
}

} // namespace
