// The host's desktop entries as Program Manager items: what is taken, what is dropped, and the
// entries that give no item.
#include "desktop_entry.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One row pairs a desktop entry's text with the item it must give; where item is false the test
// returns before the three expected strings are compared, so those rows leave them empty.
struct EntryCase {
    const char* name;
    std::string text;
    bool item;
    const char* description;
    const char* command;
    const char* directory;
};

class DesktopEntry : public testing::TestWithParam<EntryCase> {};

TEST_P(DesktopEntry, GivesTheItemItDescribes)
{
    const EntryCase& c = GetParam();
    PROGRAMITEM item;
    // The size is passed beside the pointer, so the text given to the reader leaves out the
    // string's closing NUL.
    BOOL made = ReadDesktopEntry(c.text.data(), int(c.text.size()), &item);
    ASSERT_EQ(made != 0, c.item);
    // A refused entry is checked by the return value alone; nothing is asked of what item then
    // holds.
    if (!c.item) return;
    EXPECT_STREQ(item.description, c.description);
    EXPECT_STREQ(item.commandLine, c.command);
    EXPECT_STREQ(item.workingDirectory, c.directory);
}

// Supplies the three lines an ordinary row needs, which is why "Calculator" is the description
// expected throughout. A row about Type has to write its whole text, as the link does, and lines
// passed here bring their own line ends.
std::string entry(const std::string& lines)
{
    return "[Desktop Entry]\nType=Application\nName=Calculator\n" + lines;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, DesktopEntry,
    testing::Values(
        EntryCase{"a host path", entry("Exec=/usr/bin/xcalc\n"), true, "Calculator",
                  "Z:\\usr\\bin\\xcalc", ""},
        EntryCase{"a bare name with field codes", entry("Exec=gedit %U --new-window %f\n"), true,
                  "Calculator", "gedit --new-window", ""},
        EntryCase{"a quoted word and a percent", entry("Exec=\"/opt/my app/run\" 100%%\n"), true,
                  "Calculator", "Z:\\opt\\my app\\run 100%", ""},
        EntryCase{"a working directory", entry("Exec=xcalc\nPath=/home/me\n"), true, "Calculator",
                  "xcalc", "Z:\\home\\me"},
        EntryCase{"in a terminal", entry("Exec=/usr/bin/htop\nTerminal=true\n"), true, "Calculator",
                  "xterm -e /usr/bin/htop", ""},
        EntryCase{"CR LF and blanks round the =", entry("Exec = xcalc\r\n"), true, "Calculator",
                  "xcalc", ""},
        EntryCase{"keys of another group left out",
                  entry("Exec=xcalc\n[Desktop Action New]\nName=New\nExec=other\n"), true,
                  "Calculator", "xcalc", ""},
        EntryCase{"no display", entry("Exec=xcalc\nNoDisplay=true\n"), false, "", "", ""},
        EntryCase{"hidden", entry("Exec=xcalc\nHidden=true\n"), false, "", "", ""},
        EntryCase{"only in another desktop", entry("Exec=xcalc\nOnlyShowIn=GNOME;\n"), false, "",
                  "", ""},
        EntryCase{"a link, no application",
                  "[Desktop Entry]\nType=Link\nName=Site\nURL=http://example.org\n", false, "", "",
                  ""},
        EntryCase{"no Exec", entry(""), false, "", "", ""},
        EntryCase{"only field codes", entry("Exec=%U\n"), false, "", "", ""},
        EntryCase{"a command too long", entry("Exec=/" + std::string(200, 'x') + "\n"), false, "",
                  "", ""}),
    [](const testing::TestParamInfo<EntryCase>& info) {
        std::string name;
        // Blanks and punctuation become underscores, as in a_host_path, because GoogleTest takes
        // no blanks in a test name. The cast matters since isalnum is undefined for a negative
        // char.
        for (char c : std::string(info.param.name))
            name += std::isalnum((unsigned char)c) ? c : '_';
        return name;
    });

} // namespace
