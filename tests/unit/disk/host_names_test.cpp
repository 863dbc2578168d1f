// The DOS names of host files, and which of them may be module file names.
#include "disk.h"
#include "disk/temp_folder.h"
#include "dos_names.h"
#include "host_names.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using plat::Disk;
using plat::DosPath;

// Doubled and trailing slashes drop out, but "." and ".." are refused, not resolved. Only ASCII
// letters are raised, so the two UTF-8 bytes of an accented letter pass unchanged. The root is
// matched by whole names: /srv/hostile is not below /srv/host, though the text begins the same.
TEST(HostNames, AHostPathHasAZNameWhenEveryNameCanBeADosName)
{
    struct Case {
        const char* hostPath;
        const char* hostRoot;
        const char* dosName; // nullptr: none
    };
    for (Case c : {
             Case{"/usr/bin/xclock", "/", "Z:\\USR\\BIN\\XCLOCK"},
             Case{"/", "/", "Z:\\"},
             Case{"/usr/bin/", "/", "Z:\\USR\\BIN"},
             Case{"/usr//bin/X11", "/", "Z:\\USR\\BIN\\X11"},
             Case{"/opt/My App/run.sh", "/", "Z:\\OPT\\MY APP\\RUN.SH"},
             Case{"/home/\xc3\xa9t\xc3\xa9/a", "/", "Z:\\HOME\\\xc3\xa9T\xc3\xa9\\A"},
             Case{"/usr/bin/g++", "/", nullptr},
             Case{"/tmp/back\\slash", "/", nullptr},
             Case{"/tmp/a:b", "/", nullptr},
             Case{"/tmp/...", "/", nullptr},
             Case{"/usr/../etc", "/", nullptr},
             Case{"/usr/./bin", "/", nullptr},
             Case{"usr/bin/xclock", "/", nullptr},
             Case{"/srv/host/usr/x", "/srv/host", "Z:\\USR\\X"},
             Case{"/srv/host/usr/x", "/srv/host/", "Z:\\USR\\X"},
             Case{"/srv/hostile/x", "/srv/host", nullptr},
             Case{"/srv", "/srv/host", nullptr},
         }) {
        std::optional<DosPath> name = plat::hostDosPath(c.hostPath, c.hostRoot);
        if (!c.dosName) {
            EXPECT_FALSE(name) << c.hostPath << " gives " << name->text();
            continue;
        }
        ASSERT_TRUE(name) << c.hostPath;
        EXPECT_EQ(name->text(), c.dosName) << c.hostPath;
    }
}

// Which host files become modules with a file name: only those recorded whole and found again.
class HostModuleNames : public testing::Test {
  protected:
    // The drive folders would be in no-world, which these tests leave alone, so the files can be
    // reached through drive Z only.
    HostModuleNames() : disk_(host_.path() / "no-world") { disk_.setHostDrive(host_.path()); }
    std::string moduleName(const fs::path& relative) const
    {
        return plat::hostModuleFileName(disk_, host_.path() / relative);
    }

    // Declared before disk_, whose constructor argument is made from its path.
    TempFolder host_;
    Disk disk_;
};

TEST_F(HostModuleNames, OnlyANameThatIsRecordedWholeAndFindsTheFileAgainIsGiven)
{
    // "Z:\" and 75 characters make the longest name Dorvalet gets whole.
    const std::string longest(75, 'x');
    // One character more gives a name of 79 characters, which must yield an empty name and not a
    // shortened one.
    const std::string tooLong(76, 'x');
    for (const std::string& file :
         {std::string("usr/bin/xclock"), std::string("usr/bin/HEAD"), std::string("usr/bin/head"),
          std::string("opt/my app/run"), longest, tooLong})
        host_.write(file, "");
    // The link's target is relative to the folder that holds the link, so bin/xclock reaches
    // usr/bin/xclock. The expected name keeps BIN: links are followed to find the file but not
    // replaced in the name.
    fs::create_directory_symlink("usr/bin", host_.path() / "bin");
    struct Case {
        std::string hostPath;
        std::string moduleName;
    };
    // A blank is fine for hostDosPath, as MY APP shows above, but not in a module's file name.
    // HEAD and head share one DOS name, and the upper-case spelling wins the lookup, so only HEAD
    // gets it.
    for (const Case& c : {
             Case{"usr/bin/xclock", "Z:\\USR\\BIN\\XCLOCK"},
             Case{"bin/xclock", "Z:\\BIN\\XCLOCK"},
             Case{"usr/bin/HEAD", "Z:\\USR\\BIN\\HEAD"},
             Case{"usr/bin/head", ""}, // its Z: name finds usr/bin/HEAD
             Case{"opt/my app/run", ""},
             Case{longest, "Z:\\" + plat::upperDos(longest)},
             Case{tooLong, ""},
             Case{"usr/bin/gone", ""},
         })
        EXPECT_EQ(moduleName(c.hostPath), c.moduleName) << c.hostPath;
}

// The file does exist, so the empty name can only come from the drive that was taken away.
TEST_F(HostModuleNames, WithoutDriveZNoHostFileHasAName)
{
    disk_.setHostDrive(std::nullopt);
    host_.write("usr/bin/xclock", "");
    EXPECT_EQ(moduleName("usr/bin/xclock"), "");
}

} // namespace
