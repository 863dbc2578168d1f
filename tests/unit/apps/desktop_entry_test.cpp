// Reading a desktop entry file's [Desktop Entry] group, and the escapes of its string values.
#include "desktop_entry.h"

#include <gtest/gtest.h>

namespace {

// Runs small entry texts through readDesktopEntry and compares the whole key map, or the absence
// of a result where a bad line or a missing main group spoils the file. The value tests then check
// what is done with the keys' values: unescapedValue turns string escapes into characters, and
// isTrue reads a key as a switch.
struct FileCase {
    const char* name;
    std::string text;
    std::optional<std::map<std::string, std::string, std::less<>>> keys; // nullopt: broken
};

// gtest finds this by the argument's type and prints a failing case by its name rather than as raw
// bytes.
std::ostream& operator<<(std::ostream& out, const FileCase& c)
{
    return out << c.name;
}

class DesktopEntryFiles : public testing::TestWithParam<FileCase> {};

TEST_P(DesktopEntryFiles, GiveTheKeysOfTheirMainGroupOrAreBroken)
{
    const std::optional<plat::DesktopEntry> entry = plat::readDesktopEntry(GetParam().text);
    // ASSERT stops here when only one side has a value, so that the expected keys are not
    // dereferenced below where the case has none.
    ASSERT_EQ(entry.has_value(), GetParam().keys.has_value());
    if (entry) {
        EXPECT_EQ(entry->keys, *GetParam().keys);
    }
}

using Keys = std::map<std::string, std::string, std::less<>>;

INSTANTIATE_TEST_SUITE_P(
    Files, DesktopEntryFiles,
    testing::Values(
        FileCase{"Plain", "[Desktop Entry]\nName=Vim\nExec=vim %F\n",
                 Keys{{"Name", "Vim"}, {"Exec", "vim %F"}}},
        FileCase{"CommentsBlanksAndCrLf", "# made by hand\r\n\r\n[Desktop Entry]\r\nName = Vim\r\n",
                 Keys{{"Name", "Vim"}}},
        FileCase{"LocalisedKeysLeftOut", "[Desktop Entry]\nName[de]=Wim\nName=Vim\n",
                 Keys{{"Name", "Vim"}}},
        FileCase{"OtherGroupsLeftOut",
                 "[Desktop Entry]\nName=Vim\n[Desktop Action new]\nName=New\nExec=vim -n\n",
                 Keys{{"Name", "Vim"}}},
        FileCase{"ValueKeepsInnerEquals", "[Desktop Entry]\nExec=env A=1 app\n",
                 Keys{{"Exec", "env A=1 app"}}},
        FileCase{"NoMainGroup", "[Desktop Action new]\nName=New\n", std::nullopt},
        FileCase{"KeysBeforeAnyGroupDoNotCount", "Name=Vim\n", std::nullopt},
        FileCase{"MainGroupTwice", "[Desktop Entry]\nName=A\n[Desktop Entry]\nName=B\n",
                 std::nullopt},
        FileCase{"LineThatIsNoKey", "[Desktop Entry]\nName=Vim\njust words\n", std::nullopt},
        FileCase{"OddKeyNamesKept", "[Desktop Entry]\nX-Vendor_Key.1 b=on\n",
                 Keys{{"X-Vendor_Key.1 b", "on"}}},
        FileCase{"BracketInAKeyName", "[Desktop Entry]\nNa]me=Vim\n", std::nullopt},
        FileCase{"LocaleNotClosed", "[Desktop Entry]\nName[de=Vim\n", std::nullopt},
        FileCase{"EmptyKey", "[Desktop Entry]\n=Vim\n", std::nullopt},
        FileCase{"UnclosedGroupHeader", "[Desktop Entry\nName=Vim\n", std::nullopt},
        FileCase{"Empty", "", std::nullopt}),
    [](const testing::TestParamInfo<FileCase>& info) { return info.param.name; });

TEST(DesktopEntryValues, UndoTheirStringEscapesAndKeepOthers)
{
    // The doubled backslash becomes one and the f after it stays a plain letter, so the result
    // ends in a backslash and f, not a form feed.
    EXPECT_EQ(plat::unescapedValue(R"(a\sb\tc\nd\re\\f)"), "a b\tc\nd\re\\f");
    // Escapes that belong to Exec's own quoting must survive this step, because execWords undoes
    // them afterwards.
    EXPECT_EQ(plat::unescapedValue(R"(say \"hi\" \$)"), R"(say \"hi\" \$)");
    EXPECT_EQ(plat::unescapedValue(R"(end\)"), R"(end\)");
}

TEST(DesktopEntryValues, AreTrueOnlyWhenTheySaySo)
{
    // The match is exact: True differs from true by case and fails, while 1 counts as true. A
    // missing key is false.
    const std::optional<plat::DesktopEntry> entry =
        plat::readDesktopEntry("[Desktop Entry]\nA=true\nB=false\nC=True\nD=yes\nE=1\n");
    ASSERT_TRUE(entry);
    EXPECT_TRUE(entry->isTrue("A"));
    EXPECT_FALSE(entry->isTrue("B"));
    EXPECT_FALSE(entry->isTrue("C"));
    EXPECT_FALSE(entry->isTrue("D"));
    EXPECT_TRUE(entry->isTrue("E"));
    EXPECT_FALSE(entry->isTrue("Missing"));
}

} // namespace
