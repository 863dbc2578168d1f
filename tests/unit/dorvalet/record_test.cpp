// A window key's value with the fields behind its five numbers: written and read back the same,
// left out whole when the value would pass 255 characters, and read past when hand-edited wrong.
#include "session/record.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Builds an entry with no optional fields: zeroing leaves both strings empty and hasNormalRect
// off, so a test sets just the fields it is about.
WindowEntry entryOf(const char* path, int16_t showCmd, RECT rect)
{
    WindowEntry entry;
    std::memset(&entry, 0, sizeof entry);
    std::snprintf(entry.modulePath, sizeof entry.modulePath, "%s", path);
    entry.showCmd = showCmd;
    entry.rect = rect;
    // Zeroing is not enough here, because 0 is a real value that is written as with=0; -1 stands
    // for no with field.
    entry.sameStartKey = -1;
    return entry;
}

std::string formatted(const WindowEntry& entry)
{
    // Room for 255 characters and the terminating null, the longest value the tests allow.
    char value[256];
    FormatWindowValue(&entry, value, sizeof value);
    return value;
}

// Parses into an entry with nothing set, so whatever a field fails to supply shows up as the empty
// default. Text beyond 255 characters would be cut here, before it is parsed.
WindowEntry readBack(const std::string& fields)
{
    WindowEntry entry = entryOf("", 0, {0, 0, 0, 0});
    char value[256];
    std::snprintf(value, sizeof value, "%s", fields.c_str());
    ReadWindowFields(value, &entry);
    return entry;
}

TEST(WindowRecords, TheFieldsBehindTheNumbersAreWrittenAndReadBack)
{
    struct Case {
        bool normal;
        const char* directory;
        const char* tail;
        const char* value;
        int16_t with = -1;
    };
    for (const Case& c : {
             Case{false, "", "", "C:\\APPS\\EDIT.EXE 3 -4 -4 644 484"},
             Case{false, "", "", "C:\\APPS\\EDIT.EXE 3 -4 -4 644 484 with=0", 0},
             Case{true, "C:\\W", "-n",
                  "C:\\APPS\\EDIT.EXE 3 -4 -4 644 484 normal=-20,10,300,-5 dir=C:\\W with=254 "
                  "args=-n",
                  254},
             Case{true, "", "", "C:\\APPS\\EDIT.EXE 3 -4 -4 644 484 normal=-20,10,300,-5"},
             Case{false, "C:\\WORK", "", "C:\\APPS\\EDIT.EXE 3 -4 -4 644 484 dir=C:\\WORK"},
             Case{false, "Z:\\HOME\\ME\\MY WORK", "",
                  "C:\\APPS\\EDIT.EXE 3 -4 -4 644 484 dir=\"Z:\\HOME\\ME\\MY WORK\""},
             Case{false, "", "a dir=C:\\X normal=1,2,3,4 \"q\"",
                  "C:\\APPS\\EDIT.EXE 3 -4 -4 644 484 args=a dir=C:\\X normal=1,2,3,4 \"q\""},
             Case{true, "D:\\", "x",
                  "C:\\APPS\\EDIT.EXE 3 -4 -4 644 484 normal=-20,10,300,-5 dir=D:\\ args=x"},
         }) {
        WindowEntry entry = entryOf("C:\\APPS\\EDIT.EXE", 3, {-4, -4, 644, 484});
        entry.hasNormalRect = c.normal;
        // Filled in for every case, so the cases without normal= show that hasNormalRect alone
        // decides whether it is written.
        entry.normalRect = {-20, 10, 300, -5};
        std::snprintf(entry.directory, sizeof entry.directory, "%s", c.directory);
        std::snprintf(entry.commandTail, sizeof entry.commandTail, "%s", c.tail);
        entry.sameStartKey = c.with;
        const std::string value = formatted(entry);
        EXPECT_EQ(value, c.value);

        // Reading takes only what follows the five numbers, so the path and numbers are cut off;
        // the first case leaves an empty string.
        const std::string fields = value.substr(std::strlen("C:\\APPS\\EDIT.EXE 3 -4 -4 644 484"));
        WindowEntry read = readBack(fields);
        EXPECT_EQ(read.hasNormalRect, c.normal) << value;
        if (c.normal) {
            EXPECT_EQ(read.normalRect.left, -20);
            EXPECT_EQ(read.normalRect.bottom, -5);
        }
        EXPECT_STREQ(read.directory, c.directory) << value;
        EXPECT_STREQ(read.commandTail, c.tail) << value;
        EXPECT_EQ(read.sameStartKey, c.with) << value;
    }
}

TEST(WindowRecords, WhatDoesNotFitIn255CharactersIsLeftOutWholeTheTailFirst)
{
    const std::string path = "C:\\" + std::string("ABCDEFGH\\") + "ABCDEFGH\\ABCDEFGH\\ABCDEFGH" +
                             "\\ABCDEFGH\\ABCDEFGH\\ABCDEFGH\\EDIT.EXE";
    WindowEntry entry = entryOf(path.c_str(), 3, {-4, -4, 644, 484});
    entry.hasNormalRect = 1;
    entry.normalRect = {-20, 10, 300, -5};
    const std::string directory = "C:\\" + std::string(60, 'D');
    std::snprintf(entry.directory, sizeof entry.directory, "%s", directory.c_str());
    const std::string withDirectory =
        path + " 3 -4 -4 644 484 normal=-20,10,300,-5 dir=" + directory;
    // The tail that brings the value to 255 characters, then one more.
    const std::size_t room = 255 - withDirectory.size() - std::strlen(" args=");
    // The path has 74 characters and the value up to the directory 179, so with 6 for " args=" the
    // room is 70. The longer tail of 71 must still fit the entry, or snprintf would shorten it and
    // the 255 limit would not be what is tested.
    ASSERT_LT(room + 1, std::size_t(TAIL_SIZE));
    for (std::size_t length : {room, room + 1}) {
        std::string tail(length, 't');
        std::snprintf(entry.commandTail, sizeof entry.commandTail, "%s", tail.c_str());
        const std::string value = formatted(entry);
        // At 70 the value is exactly 255 characters long; at 71 the whole args field goes, while
        // normal and dir stay.
        EXPECT_EQ(value, length == room ? withDirectory + " args=" + tail : withDirectory);
        EXPECT_LE(value.size(), 255u);
    }
}

TEST(WindowRecords, AFieldThatCannotBeReadIsLeftOutAndTheRestIsRead)
{
    struct Case {
        const char* fields;
        bool normal;
        const char* directory;
        const char* tail;
        int16_t with = -1;
    };
    for (const Case& c : {
             Case{" colour=red args=x", false, "", "x"},
             Case{" normal=1,2,3 dir=C:\\W", false, "C:\\W", ""},
             Case{" normal=a,b,c,d", true, "", ""}, // numbers read as loading reads them: 0
             Case{" normal=1,2,3,4,5", false, "", ""},
             Case{" dir=\"C:\\NO END args=x", false, "", "x"},
             Case{" dir=C: args=y", false, "", "y"},
             Case{"  normal=1,2,3,4  dir=C:\\W  ", true, "C:\\W", ""},
             Case{" with=x args=y", false, "", "y"},
             Case{" with=1234 dir=C:\\W", false, "C:\\W", ""},
             Case{" with=-1 args=z", false, "", "z"},
             Case{" with=7 with=", false, "", ""},
             Case{" dir=C:\\W with=12", false, "C:\\W", "", 12},
         }) {
        WindowEntry read = readBack(c.fields);
        EXPECT_EQ(read.hasNormalRect, c.normal) << c.fields;
        EXPECT_STREQ(read.directory, c.directory) << c.fields;
        EXPECT_STREQ(read.commandTail, c.tail) << c.fields;
        EXPECT_EQ(read.sameStartKey, c.with) << c.fields;
    }
    // A tail longer than an entry holds is left out, never cut.
    WindowEntry read = readBack(" args=" + std::string(TAIL_SIZE, 'x'));
    EXPECT_STREQ(read.commandTail, "");
}

} // namespace
