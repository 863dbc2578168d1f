// The host's applications as the group on a display shows them: which entries make one, what the
// user's own entries change, and the command line, folder and title each one gets.
#include "app_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using plat::HostApplication;

// Keeps the order of the reading, so a comparison with its result checks the sorting as well as
// which entries are there.
std::vector<std::string> titlesOf(const std::vector<HostApplication>& applications)
{
    std::vector<std::string> titles;
    for (const HostApplication& application : applications) titles.push_back(application.title);
    return titles;
}

// All entries share one host, so an entry that is refused must also leave its neighbours readable.
// The program folder holds one executable, app, and the cases marked false each spoil an entry in
// one way.
TEST(HostApplications, LeaveOutTheEntriesThatAreNotShownHereOrCannotBeStarted)
{
    struct Case {
        std::string name; // the entry's Name and its file's
        std::string keys; // the rest of its [Desktop Entry] group
        bool shown;
    };
    const std::vector<Case> cases = {
        {"Plain", "Type=Application\nExec=app\n", true},
        {"NotShowInOtherDesktops", "Type=Application\nExec=app\nNotShowIn=KDE;\n", true},
        {"TryExecFound", "Type=Application\nExec=app\nTryExec=app\n", true},
        {"NoDisplayFalse", "Type=Application\nExec=app\nNoDisplay=false\n", true},
        {"Link", "Type=Link\nURL=http://example.org/\n", false},
        {"NoType", "Exec=app\n", false},
        {"NoDisplay", "Type=Application\nExec=app\nNoDisplay=true\n", false},
        {"Hidden", "Type=Application\nExec=app\nHidden=true\n", false},
        {"OnlyShowIn", "Type=Application\nExec=app\nOnlyShowIn=GNOME;XFCE;\n", false},
        {"TryExecMissing", "Type=Application\nExec=app\nTryExec=missing-app\n", false},
        {"ProgramMissing", "Type=Application\nExec=missing-app %f\n", false},
        {"ProgramNotExecutable", "Type=Application\nExec=notes.txt\n", false},
        {"RelativeProgramPath", "Type=Application\nExec=bin/app\n", false},
        {"NoExec", "Type=Application\nDBusActivatable=true\n", false},
        {"BrokenExec", "Type=Application\nExec=app \"unclosed\n", false},
        {"UnknownFieldCode", "Type=Application\nExec=app %z\n", false},
        {"RelativeWorkingDirectory", "Type=Application\nExec=app\nPath=work\n", false},
        {"BrokenLine", "Type=Application\nExec=app\nthis is no key\n", false},
    };
    HostFixture host;
    host.program("app");
    // Lies in the program folder but never gets the chmod that program() does, so
    // ProgramNotExecutable turns on the permission and not on a file that is absent.
    host.file("bin/notes.txt", "text\n");
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        host.entry("system/" + c.name + ".desktop",
                   "[Desktop Entry]\nName=" + c.name + "\n" + c.keys);
        if (c.shown) expected.push_back(c.name);
    }
    // The text is that of a complete, startable entry: only the file name without .desktop can
    // keep it out.
    host.entry("system/NotAnEntry.txt",
               "[Desktop Entry]\nName=NotAnEntry\nType=Application\nExec=app\n");
    host.entry("system/NoName.desktop", "[Desktop Entry]\nType=Application\nExec=app\n");
    host.entry("system/EmptyName.desktop", "[Desktop Entry]\nName=\nType=Application\nExec=app\n");
    // The table is not in title order, while the reading comes back sorted by title.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(titlesOf(host.read()), expected);
}

// An entry's id is its path below applications/ with the slashes turned to dashes. The user's
// folder comes first in folders(), and the first entry of an id settles it for the folders after
// it.
TEST(HostApplications, TheUsersEntryOfAnIdWinsOverTheSystemsEvenToHideIt)
{
    HostFixture host;
    host.program("app");
    const std::string entry = "Type=Application\nExec=app\n";
    host.entry("system/editor.desktop", "[Desktop Entry]\nName=Editor\n" + entry);
    host.entry("user/editor.desktop", "[Desktop Entry]\nName=My Editor\n" + entry);
    host.entry("system/games.desktop", "[Desktop Entry]\nName=Games\n" + entry);
    // Hidden here removes the id altogether: the system's Games must not come back in its place.
    host.entry("user/games.desktop", "[Desktop Entry]\nName=Games\nHidden=true\n" + entry);
    // An entry in a folder below applications/ has its folder in its id.
    host.entry("system/kde/term.desktop", "[Desktop Entry]\nName=KDE Term\n" + entry);
    // The system's kde/term.desktop has the id kde-term.desktop too, so this flat file replaces
    // the nested one.
    host.entry("user/kde-term.desktop", "[Desktop Entry]\nName=My Term\n" + entry);
    // Has no counterpart in the user's folder and stays: entries are replaced id by id, not folder
    // by folder.
    host.entry("system/viewer.desktop", "[Desktop Entry]\nName=Viewer\n" + entry);
    // A linked entry file is read; a linked folder is not entered, so a link round cannot loop.
    host.file("elsewhere/paint.desktop", "[Desktop Entry]\nName=Paint\n" + entry);
    // The target lies outside both applications/ folders, so Paint can be found through this link
    // alone.
    std::filesystem::create_symlink(host.root() / "elsewhere/paint.desktop",
                                    host.root() / "system/applications/paint.desktop");
    // The link's "." is system/applications itself. If it were entered, editor.desktop would be
    // met again as loop-editor.desktop, a new id, and titles would appear twice.
    std::filesystem::create_directory_symlink(".", host.root() / "system/applications/loop");
    EXPECT_EQ(titlesOf(host.read()),
              (std::vector<std::string>{"My Editor", "My Term", "Paint", "Viewer"}));
}

// The program to start becomes a Z: path in capitals, while its arguments keep their spelling and
// get quotes only where they need them. A terminal entry starts xterm with -e and the entry's own
// words after it.
TEST(HostApplications, CommandLinesNameTheProgramOnZAndQuoteTheArgumentsAsWindowsDoes)
{
    HostFixture host;
    const std::string app = onZ(host.program("app"));
    const std::string xterm = onZ(host.program("xterm"));
    // Stays a host path, unlike the two above: in a terminal entry vim is an argument handed to
    // xterm, and arguments are not turned into Z: paths.
    const std::string vim = host.program("vim").string();
    struct Case {
        std::string exec;
        bool terminal;
        std::string commandLine;
    };
    // The fourth case passes three layers of quoting. The file holds "say \\"hi\\"", the string
    // escapes make it "say \"hi\"", and the Exec quoting leaves the argument say "hi". Quoting it
    // for Windows gives "say \"hi\"" again. The sixth case shows that dots in a program's path are
    // resolved before it is turned into a Z: path.
    const std::vector<Case> cases = {
        {"app", false, app},
        {"app --new-window %U", false, app + " --new-window"},
        {"app \"My Documents\" 100%%", false, app + " \"My Documents\" 100%"},
        {"app \"say \\\\\"hi\\\\\"\"", false, app + R"( "say \"hi\"")"},
        {(host.root() / "bin/app").string() + " -x", false, app + " -x"},
        {(host.root() / "bin/../bin/./app").string(), false, app},
        {"vim %F", true, xterm + " -e " + vim},
        {"vim \"+set nu\"", true, xterm + " -e " + vim + " \"+set nu\""},
    };
    // The index serves as the title, so that the sorted applications line up with the cases. That
    // holds for one-digit indices; from ten cases on, "10" might sort before "2".
    for (std::size_t i = 0; i < cases.size(); ++i)
        host.entry("system/" + std::to_string(i) + ".desktop",
                   "[Desktop Entry]\nType=Application\nName=" + std::to_string(i) +
                       "\nExec=" + cases[i].exec +
                       "\nTerminal=" + (cases[i].terminal ? "true" : "false") + "\n");
    const std::vector<HostApplication> applications = host.read();
    // Must stop the test on a mismatch, as the loop below indexes both lists with one counter.
    ASSERT_EQ(applications.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(applications[i].commandLine, cases[i].commandLine) << cases[i].exec;
}

// A program in a folder with a blank in its name is quoted whole, as Windows quotes such a path.
TEST(HostApplications, QuoteAProgramPathThatHoldsABlank)
{
    HostFixture host;
    host.file("my bin/app", "#!/bin/sh\n");
    // program() writes to bin/ only and file() sets no permissions, so the execute bit is given
    // here.
    std::filesystem::permissions(host.root() / "my bin/app", std::filesystem::perms::owner_all);
    plat::HostApplicationFolders folders = host.folders();
    // Replaces bin/ instead of adding to it, so the bare name app is looked up in the folder with
    // the blank. read() would use the fixture's own folders, hence the direct call below.
    folders.programs = {host.root() / "my bin"};
    host.entry("system/app.desktop",
               "[Desktop Entry]\nType=Application\nName=App\nExec=app --go\n");
    const std::vector<HostApplication> applications = plat::readHostApplications(folders);
    ASSERT_EQ(applications.size(), 1u);
    EXPECT_EQ(applications[0].commandLine, "\"" + onZ(host.root() / "my bin/app") + "\" --go");
}

// Z: paths are in capitals, so both programs come out as the same path ending in \BIN\HEAD, which
// can start just one of them. The titles tell which entry stayed. The temporary folder must be on
// a file system that tells case apart, or the two programs are one file.
TEST(HostApplications, LeaveOutAProgramWhoseZPathStartsAnotherOfOtherCase)
{
    HostFixture host;
    host.program("head");
    host.program("HEAD");
    for (const std::string name : {"head", "HEAD"})
        host.entry("system/" + name + "1.desktop",
                   "[Desktop Entry]\nType=Application\nName=" + name + "\nExec=" + name + "\n");
    EXPECT_EQ(titlesOf(host.read()), (std::vector<std::string>{"HEAD"}));
}

// vim itself is there and executable; what is absent is xterm. The entry is dropped, not started
// without its terminal.
TEST(HostApplications, InATerminalNeedXterm)
{
    HostFixture host;
    host.program("vim");
    host.entry("system/vim.desktop",
               "[Desktop Entry]\nType=Application\nName=Vim\nExec=vim\nTerminal=true\n");
    EXPECT_TRUE(host.read().empty());
}

// The ".." is resolved, the slash at the end goes and the letters become capitals:
// /srv/shared/../data/ gives Z:\SRV\DATA. The test creates no such folder. An entry without Path
// gives an empty string.
TEST(HostApplications, StartInTheirPathAsAZPathOrWhereWinExecChooses)
{
    HostFixture host;
    host.program("app");
    host.entry("system/a.desktop", "[Desktop Entry]\nType=Application\nName=A\nExec=app\n"
                                   "Path=/srv/shared/../data/\n");
    host.entry("system/b.desktop", "[Desktop Entry]\nType=Application\nName=B\nExec=app\n");
    const std::vector<HostApplication> applications = host.read();
    ASSERT_EQ(applications.size(), 2u);
    EXPECT_EQ(applications[0].workingDirectory, "Z:\\SRV\\DATA");
    EXPECT_EQ(applications[1].workingDirectory, "");
}

// Sorting by bytes would put "Caf\xe9 ?" before "alpha 2", as capitals come first there; here case
// does not count. The e with its accent becomes the single byte E9, the cup has no Windows-1252
// character and becomes "?", and the French name is passed over.
TEST(HostApplications, TitlesAreInWindows1252AndSortedAsAPersonReadsThem)
{
    HostFixture host;
    host.program("app");
    // The files are named 4b, 5A, 7a and 9C by length in bytes and first letter: distinct, plain
    // ASCII, and in another order than the titles.
    for (const std::string name : {"beta", "Alpha", "alpha 2", "Caf\xc3\xa9 \xe2\x98\x95"})
        host.entry("system/" + std::to_string(name.size()) + name.substr(0, 1) + ".desktop",
                   "[Desktop Entry]\nType=Application\nExec=app\nName=" + name +
                       "\nName[fr]=Localis\xc3\xa9\n");
    EXPECT_EQ(titlesOf(host.read()),
              (std::vector<std::string>{"Alpha", "alpha 2", "beta", "Caf\xe9 ?"}));
}

// An entry is read no further than its bound: one past it is refused with a warning that names
// its file, the others stay; one at the bound is an entry like any other.
TEST(HostApplications, RefuseAnEntryPastTheirBoundAndSaySo)
{
    HostFixture host;
    host.program("app");
    const std::string head = "[Desktop Entry]\nType=Application\nExec=app\nName=";
    // Pads the Comment so that the text is exactly size bytes, the last line break included. For
    // "Small" 61 bytes come before the padding, so 200 takes 138 letters and the break. A size too
    // small for the text before the padding would wrap the unsigned subtraction.
    const auto entryOf = [&](const std::string& name, std::size_t size) {
        std::string text = head + name + "\nComment=";
        text += std::string(size - text.size() - 1, 'c') + "\n";
        return text;
    };
    // This entry and the next differ by one byte of size, which pins the bound as inclusive.
    host.entry("system/at.desktop", entryOf("At the bound", plat::kLongestDesktopEntry));
    host.entry("system/past.desktop", entryOf("Past it", plat::kLongestDesktopEntry + 1));
    host.entry("system/huge.desktop", entryOf("Huge", 64 * plat::kLongestDesktopEntry));
    host.entry("system/small.desktop", entryOf("Small", 200));
    std::vector<std::string> warnings;
    const std::vector<HostApplication> applications = plat::readHostApplications(
        host.folders(), [&](const std::string& warning) { warnings.push_back(warning); });
    ASSERT_EQ(applications.size(), 2u);
    EXPECT_EQ(applications[0].title, "At the bound");
    EXPECT_EQ(applications[1].title, "Small");
    ASSERT_EQ(warnings.size(), 2u);
    std::sort(warnings.begin(), warnings.end());
    // Looks for each full path among all the warnings, so the order in which the folder was read
    // does not matter.
    for (const char* file : {"huge.desktop", "past.desktop"}) {
        const std::string named = (host.root() / "system/applications" / file).string();
        EXPECT_TRUE(std::any_of(warnings.begin(), warnings.end(), [&](const std::string& w) {
            return w.find(named) != std::string::npos;
        })) << file;
    }
}

} // namespace
