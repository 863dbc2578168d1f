// Which host files can be started, and WinExec's code for those that cannot.
#include "host_programs.h"
#include "host_target.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using plat::HostTarget;

// Fills a temporary folder with files, links and link loops, classifies a table of paths against
// it, and turns each refusal into its WinExec code. Something that exists but cannot be started
// gives 11, a path whose last part is missing gives 2, and a path through a missing or non-folder
// parent gives 3. The rows name the entries made at the top, so the two must change together.
TEST(HostTargets, OnlyAnExecutableElfOrScriptIsAProgramAndTheRestGetWinExecsCode)
{
    TempFolder folder;
    writeScript(folder, "script", "exit 0");
    writeHostFile(folder, "notes.txt", "just text\n", 0644);
    // An executable bit without a "#!" line is not enough, and neither is a "#!" line without the
    // bit, as "script-without-x" shows.
    writeHostFile(folder, "text-with-x", "echo no interpreter line\n", 0755);
    writeHostFile(folder, "empty-with-x", "", 0755);
    writeHostFile(folder, "script-without-x", "#!/bin/sh\n", 0644);
    fs::create_directory(folder.path() / "folder");
    fs::create_symlink("script", folder.path() / "link-to-script");
    fs::create_symlink("self", folder.path() / "self");
    // Two links that point at each other never resolve. Such a loop counts as a missing file, even
    // as the parent in "ping/script", whereas a parent that dangles gives a missing folder.
    fs::create_symlink("pong", folder.path() / "ping");
    fs::create_symlink("ping", folder.path() / "pong");
    fs::create_symlink("nowhere", folder.path() / "dangling");

    struct Case {
        std::string path; // below the folder, unless absolute
        HostTarget target;
        unsigned code; // WinExec's, for what is no program
    };
    for (const Case& c : {
             Case{"/bin/true", HostTarget::Program, 0},
             Case{"script", HostTarget::Program, 0},
             Case{"link-to-script", HostTarget::Program, 0},
             Case{"notes.txt", HostTarget::NotAProgram, 11},
             Case{"text-with-x", HostTarget::NotAProgram, 11},
             Case{"empty-with-x", HostTarget::NotAProgram, 11},
             Case{"script-without-x", HostTarget::NotAProgram, 11},
             Case{"folder", HostTarget::NotAProgram, 11},
             Case{"/dev/null", HostTarget::NotAProgram, 11},
             Case{"missing", HostTarget::MissingFile, 2},
             Case{"dangling", HostTarget::MissingFile, 2},
             Case{"self", HostTarget::MissingFile, 2},
             Case{"ping", HostTarget::MissingFile, 2},
             Case{"ping/script", HostTarget::MissingFile, 2},
             Case{"nowhere/script", HostTarget::MissingFolder, 3},
             Case{"dangling/script", HostTarget::MissingFolder, 3},
             Case{"notes.txt/script", HostTarget::MissingFolder, 3},
             Case{"", HostTarget::MissingFile, 2},
         }) {
        // The empty path must stay empty: joined to the folder it would name the folder itself and
        // give 11 instead of 2.
        fs::path path =
            c.path.empty() || c.path[0] == '/' ? fs::path(c.path) : folder.path() / c.path;
        HostTarget target = plat::classifyHostTarget(path);
        EXPECT_EQ(target, c.target) << c.path;
        // The code is compared only after the right refusal, so the 0 in the Program rows is never
        // checked.
        if (target == c.target && target != HostTarget::Program) {
            EXPECT_EQ(plat::winExecCodeOf(target), c.code) << c.path;
        }
    }
}

} // namespace
