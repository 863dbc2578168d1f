// The folders WinExec searches for a bare name after the current, Windows and system directory.
#include "program_search.h"

#include <gtest/gtest.h>

namespace {

using Folders = std::vector<std::string>;

// The two paths have different rules: DOS entries split at semicolons, host entries at colons, and
// only absolute host folders count. So "bin:.:/opt/x" leaves just Z:\opt\x.
TEST(ProgramSearch, TheDosPathComesFirstThenTheHostsFoldersAsZPathsOnADisplay)
{
    // The expected list is compared whole, so order and count matter as much as spelling; host
    // folders keep their lower case.
    struct Case {
        const char* name;
        const char* dosPath;
        const char* hostPath;
        bool display;
        Folders expected;
    } cases[] = {
        {"nothing", "", "", false, {}},
        {"the DOS PATH, blanks and empty entries dropped",
         " C:\\WINDOWS ;;C:\\APPS\\",
         "",
         false,
         {"C:\\WINDOWS", "C:\\APPS"}},
        {"a root keeps its backslash", "C:\\", "", false, {"C:\\"}},
        {"the host's PATH only on a display", "C:\\APPS", "/usr/bin:/bin", false, {"C:\\APPS"}},
        {"on a display",
         "C:\\APPS",
         "/usr/local/bin:/usr/bin/",
         true,
         {"C:\\APPS", "Z:\\usr\\local\\bin", "Z:\\usr\\bin"}},
        {"relative host folders left out", "", "bin:.:/opt/x", true, {"Z:\\opt\\x"}},
    };
    // EXPECT_EQ lets the loop go on after a mismatch, and the name tells which row failed.
    for (const Case& c : cases)
        EXPECT_EQ(plat::searchPathFolders(c.dosPath, c.hostPath, c.display), c.expected) << c.name;
}

} // namespace
