// Program Manager's group files: what a whole file gives, and every way a file is broken, which
// the reader tells by its line and never takes in part.
#include "group_format.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Has each kind of line the reader takes: the header, a note, the group's Name and Window, a blank
// line and two items. The second item leaves out Directory and Minimized, so that the tests can
// see what a missing key gives.
const char kWhole[] = "Program Manager group 1\r\n"
                      "; a note\r\n"
                      "Name=Accessories\r\n"
                      "Window=20 30 300 200 minimized\r\n"
                      "\r\n"
                      "[Item]\r\n"
                      "Description=Notepad\r\n"
                      "Command=C:\\WINDOWS\\NOTEPAD.EXE C:\\README.TXT\r\n"
                      "Directory=C:\\WINDOWS\r\n"
                      "Minimized=1\r\n"
                      "[Item]\r\n"
                      "Description=Clock\r\n"
                      "Command=CLOCK.EXE\r\n";

struct Read {
    bool whole;
    PROGRAMGROUP group;
    std::string error;
};

// Hands the reader the text with its length, so that a NUL byte inside it arrives as part of the
// file and does not end it early.
Read readText(const std::string& text)
{
    Read read;
    char error[ERROR_TEXT_SIZE] = "";
    read.whole = ReadGroupText(text.data(), int(text.size()), &read.group, error, sizeof error);
    read.error = error;
    return read;
}

TEST(GroupFile, AWholeFileGivesTheGroupItsPlaceAndItsItemsInOrder)
{
    Read read = readText(kWhole);
    ASSERT_TRUE(read.whole) << read.error;
    const PROGRAMGROUP& group = read.group;
    EXPECT_STREQ(group.name, "Accessories");
    EXPECT_TRUE(group.hasPlace);
    EXPECT_EQ(group.place.left, 20);
    EXPECT_EQ(group.place.bottom, 200);
    EXPECT_EQ(group.showCommand, SW_SHOWMINIMIZED);
    ASSERT_EQ(group.itemCount, 2);
    EXPECT_STREQ(group.items[0].commandLine, "C:\\WINDOWS\\NOTEPAD.EXE C:\\README.TXT");
    EXPECT_STREQ(group.items[0].workingDirectory, "C:\\WINDOWS");
    EXPECT_TRUE(group.items[0].runMinimized);
    EXPECT_STREQ(group.items[1].description, "Clock");
    // The second item has neither Directory nor Minimized: both keys may be left out, and give an
    // empty folder and a start that is not minimized.
    EXPECT_STREQ(group.items[1].workingDirectory, "");
    EXPECT_FALSE(group.items[1].runMinimized);
}

// The three texts end their lines in LF, in a lone CR with nothing after the last line, and in CR
// LF with a blank line at the end. None has a Window line, so hasPlace is false and the show
// command falls back to SW_SHOWNORMAL.
TEST(GroupFile, LinesMayEndInLfOrCrAndAGroupMayHoldNoItemAndNoPlace)
{
    for (const char* text :
         {"Program Manager group 1\nName=Empty\n", "Program Manager group 1\rName=Empty",
          "Program Manager group 1\r\nName=Empty\r\n\r\n"}) {
        Read read = readText(text);
        ASSERT_TRUE(read.whole) << read.error;
        EXPECT_STREQ(read.group.name, "Empty");
        EXPECT_EQ(read.group.itemCount, 0);
        EXPECT_FALSE(read.group.hasPlace);
        EXPECT_EQ(read.group.showCommand, SW_SHOWNORMAL);
    }
}

TEST(GroupFile, WhatIsWrittenReadsBackTheSame)
{
    Read read = readText(kWhole);
    ASSERT_TRUE(read.whole);
    char text[4096];
    int length = WriteGroupText(&read.group, text, sizeof text);
    ASSERT_GT(length, 0);
    EXPECT_EQ(std::string(text).substr(0, 25), "Program Manager group 1\r\n");
    // The length leaves out the closing NUL. Were it counted, the text would hold a NUL byte and
    // the reader would refuse it.
    Read again = readText(std::string(text, size_t(length)));
    ASSERT_TRUE(again.whole) << again.error;
    char second[4096];
    ASSERT_EQ(WriteGroupText(&again.group, second, sizeof second), length);
    EXPECT_EQ(std::string(second), std::string(text));
    // A part lost in the first writing would be missing from both texts, and they would still
    // agree, so the items, the place and the state are checked on the group itself.
    EXPECT_EQ(again.group.itemCount, 2);
    EXPECT_TRUE(again.group.hasPlace);
    EXPECT_EQ(again.group.showCommand, SW_SHOWMINIMIZED);
}

TEST(GroupFile, AGroupThatDoesNotFitOrHoldsALineBreakIsNotWritten)
{
    Read read = readText(kWhole);
    // Too small whatever the items hold: the header line takes 25 bytes and Name=Accessories
    // another 16, which makes 41. The old contents show that a failed write leaves an empty string
    // behind.
    char small[40] = "untouched";
    EXPECT_EQ(WriteGroupText(&read.group, small, sizeof small), -1);
    EXPECT_STREQ(small, "");
    PROGRAMGROUP broken = read.group;
    // Written as it stands, the break would put the rest of the description on a line of its own,
    // and the item would not read back the same.
    strcpy(broken.items[1].description, "two\r\nlines");
    char text[4096];
    EXPECT_EQ(WriteGroupText(&broken, text, sizeof text), -1);
}

struct BrokenCase {
    const char* name;
    std::string text;
    const char* error;
};

std::string withItem(const std::string& itemLines)
{
    return "Program Manager group 1\nName=G\n[Item]\n" + itemLines;
}

std::string manyItems(int count)
{
    std::string text = "Program Manager group 1\nName=G\n";
    for (int i = 0; i < count; ++i) text += "[Item]\nDescription=A\nCommand=A.EXE\n";
    return text;
}

class BrokenGroupFile : public testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenGroupFile, IsRefusedWithItsLineAndReason)
{
    Read read = readText(GetParam().text);
    EXPECT_FALSE(read.whole);
    EXPECT_EQ(read.error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, BrokenGroupFile,
    testing::Values(
        BrokenCase{"empty", "", "line 1: the first line must be \"Program Manager group 1\""},
        BrokenCase{"another format", "PMCC\x01\x02",
                   "line 1: the first line must be \"Program Manager group 1\""},
        BrokenCase{"a later version", "Program Manager group 2\nName=G\n",
                   "line 1: the first line must be \"Program Manager group 1\""},
        BrokenCase{"a NUL byte", std::string("Program Manager group 1\nName=G\0\n", 33),
                   "line 1: the file holds a NUL byte: it is no text"},
        BrokenCase{"no name", "Program Manager group 1\n; nothing\n",
                   "line 2: the group has no Name"},
        BrokenCase{"an item before the name", "Program Manager group 1\n[Item]\n",
                   "line 2: the group has no Name before its first [Item]"},
        BrokenCase{"an empty name", "Program Manager group 1\nName=\n",
                   "line 2: the Name is empty"},
        BrokenCase{"a name too long",
                   "Program Manager group 1\nName=" + std::string(64, 'x') + "\n",
                   "line 2: the Name is too long"},
        BrokenCase{"a name twice", "Program Manager group 1\nName=A\nName=B\n",
                   "line 3: Name is given twice"},
        BrokenCase{"a line without =", "Program Manager group 1\nName=A\nWhat\n",
                   "line 3: expected KEY=VALUE or [Item]"},
        BrokenCase{"an unknown group key", "Program Manager group 1\nName=A\nColour=red\n",
                   "line 3: unknown key \"Colour\" (a group has Name and Window)"},
        BrokenCase{
            "a place with three numbers", "Program Manager group 1\nName=A\nWindow=1 2 3 normal\n",
            "line 3: Window must be left top right bottom and normal, minimized or maximized"},
        BrokenCase{
            "a place turned inside out", "Program Manager group 1\nName=A\nWindow=9 9 1 1 normal\n",
            "line 3: Window must be left top right bottom and normal, minimized or maximized"},
        BrokenCase{
            "an unknown state", "Program Manager group 1\nName=A\nWindow=1 1 9 9 hidden\n",
            "line 3: Window must be left top right bottom and normal, minimized or maximized"},
        BrokenCase{"an item without a command", withItem("Description=A\n"),
                   "line 3: the item has no Command"},
        BrokenCase{"an item without a description", withItem("Command=A.EXE\n[Item]\n"),
                   "line 3: the item has no Description"},
        BrokenCase{"an unknown item key", withItem("Icon=A.ICO\n"),
                   "line 4: unknown key \"Icon\" (an item has Description, Command, Directory and "
                   "Minimized)"},
        BrokenCase{"a key twice in an item", withItem("Command=A.EXE\nCommand=B.EXE\n"),
                   "line 5: a key is given twice in one item"},
        BrokenCase{"a command too long", withItem("Command=" + std::string(128, 'A') + "\n"),
                   "line 4: the value is too long"},
        BrokenCase{"minimized neither 0 nor 1", withItem("Minimized=yes\n"),
                   "line 4: Minimized must be 0 or 1"},
        BrokenCase{"more items than a group holds", manyItems(101),
                   "line 303: a group holds 100 items at most"}),
    [](const testing::TestParamInfo<BrokenCase>& info) {
        // gtest takes only letters, digits and underscores in a parameter's name, and each name
        // once. So "a line without =" becomes a_line_without__, and two cases whose names differ
        // only in replaced characters would collide.
        std::string name;
        for (char c : std::string(info.param.name))
            name += std::isalnum((unsigned char)c) ? c : '_';
        return name;
    });

// The limit itself is allowed; one item more is refused, as the last broken case shows.
TEST(GroupFile, AHundredItemsAreAWholeGroup)
{
    Read read = readText(manyItems(100));
    ASSERT_TRUE(read.whole) << read.error;
    EXPECT_EQ(read.group.itemCount, 100);
}

} // namespace
