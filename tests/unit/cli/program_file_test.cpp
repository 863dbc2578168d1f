/*
 * Checks the text that programFileText builds from key lines, and the verdict of checkProgramKey
 * on a single key=value line.
 */
#include "program_file.h"

#include <gtest/gtest.h>

namespace cli {
namespace {

TEST(ProgramFiles, HoldTheSignatureLineAndExactlyTheKeysGivenWithCrLf)
{
    std::vector<std::string> keys = {"title=Edit", "windows=2"};
    EXPECT_EQ(programFileText(keys), "MZ Windows 3.x program\r\ntitle=Edit\r\nwindows=2\r\n");
    EXPECT_EQ(programFileText({}), "MZ Windows 3.x program\r\n");
}

struct KeyCase {
    const char* keyValue;
    bool accepted;
};

// Lets GoogleTest print a case as its key line instead of as raw bytes.
std::ostream& operator<<(std::ostream& out, const KeyCase& c)
{
    return out << c.keyValue;
}

class ProgramKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(ProgramKeys, TakeOnlyValuesOfTheirKind)
{
    // checkProgramKey gives a reason, empty when the key is good, so its emptiness is what the
    // flag is compared with.
    EXPECT_EQ(checkProgramKey(GetParam().keyValue).empty(), GetParam().accepted)
        << GetParam().keyValue;
}

// Numbers are tried at the edges of their ranges: windows and hidden go up to 64, error up to 31,
// because a WinExec result of 32 or more means success. Names and yes/no are case-sensitive, and
// the first = ends the name, so "title=A = B" is a good title.
INSTANTIATE_TEST_SUITE_P(
    Keys, ProgramKeys,
    ::testing::Values(
        KeyCase{"title=", true}, KeyCase{"title=A = B", true}, KeyCase{"windows=0", true},
        KeyCase{"windows=64", true}, KeyCase{"windows=65", false}, KeyCase{"windows=two", false},
        KeyCase{"hidden=64", true}, KeyCase{"hidden=65", false}, KeyCase{"error=31", true},
        KeyCase{"error=32", false}, KeyCase{"class-module=C:\\WINDOWS\\SYSTEM\\USER.EXE", true},
        KeyCase{"class-module=C:\\..\\X.DLL", false}, KeyCase{"single=yes", true},
        KeyCase{"single=YES", false}, KeyCase{"dos=no", true}, KeyCase{"refuse-end=yes", true},
        KeyCase{"shell=yes", true}, KeyCase{"Title=Edit", false}, KeyCase{"title", false},
        KeyCase{"=Edit", false}));

} // namespace
} // namespace cli
