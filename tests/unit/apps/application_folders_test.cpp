// Where the host's applications are looked for, from the environment.
#include "application_folders.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using Folders = std::vector<fs::path>;

// Hands made-up environment values to applicationFoldersFrom and compares the folder lists that
// come back, without reading the test process's own environment. One test covers the entry folders
// and their defaults, the other the icon, pixmap and program folders derived from the same four
// values.
TEST(ApplicationFolders, AreTheUsersThenTheSystemsAsTheEnvironmentNamesThem)
{
    struct Case {
        const char* name;
        const char* dataHome;
        const char* dataDirs;
        Folders entries;
    };
    // The list ":share::/usr/share" splits into an empty part, share, another empty part and
    // /usr/share; only the last is absolute, so only it is kept. An empty list counts as unset and
    // gives the two default folders.
    for (const Case& c : {
             Case{"Unset",
                  nullptr,
                  nullptr,
                  {"/home/u/.local/share/applications", "/usr/local/share/applications",
                   "/usr/share/applications"}},
             Case{"Set",
                  "/data",
                  "/opt/share:/usr/share",
                  {"/data/applications", "/opt/share/applications", "/usr/share/applications"}},
             Case{"RelativeAndEmptyLeftOut",
                  "data",
                  ":share::/usr/share",
                  {"/home/u/.local/share/applications", "/usr/share/applications"}},
             Case{"EmptyListIsTheDefault",
                  "",
                  "",
                  {"/home/u/.local/share/applications", "/usr/local/share/applications",
                   "/usr/share/applications"}},
         }) {
        const plat::HostApplicationFolders folders =
            plat::applicationFoldersFrom({c.dataHome, c.dataDirs, nullptr, "/home/u"});
        EXPECT_EQ(folders.entries, c.entries) << c.name;
    }
}

TEST(ApplicationFolders, FindIconsInTheUsersThemesFirstAndProgramsOnTheAbsolutePathFolders)
{
    // Of the four parts of the program path, the empty one and bin are dropped, as neither is
    // absolute.
    const plat::HostApplicationFolders folders =
        plat::applicationFoldersFrom({nullptr, "/usr/share", "/usr/bin::bin:/bin", "/home/u"});
    EXPECT_EQ(folders.iconThemes,
              (Folders{"/home/u/.icons", "/home/u/.local/share/icons", "/usr/share/icons"}));
    EXPECT_EQ(folders.pixmaps, (Folders{"/usr/share/pixmaps"}));
    EXPECT_EQ(folders.programs, (Folders{"/usr/bin", "/bin"}));
}

} // namespace
