// The one set of rules for a DOS name, which the disk, the command's settings and the shell's
// completion all check a name by.
#include "dos_name_rules.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;

struct NameCase {
    const char* what;
    // A std::string, since a NUL inside the name must count: as a C string "A\0B" would end after
    // the A.
    std::string name;
    bool valid;
};

// Failures show the description, because some names hold control characters or bytes outside
// ASCII.
std::ostream& operator<<(std::ostream& out, const NameCase& c)
{
    return out << c.what;
}

class DosNameRules : public testing::TestWithParam<NameCase> {};

TEST_P(DosNameRules, AcceptOrRefuseOneNameOfAPath)
{
    EXPECT_EQ(plat::isValidDosName(GetParam().name), GetParam().valid);
}

// Dots are judged by what stands with them: ".PROFILE" and "A.B.C" pass, while one, two or three
// dots alone are refused. The function takes a single name, so both separators count as bad
// characters here, though a whole path may hold them.
INSTANTIATE_TEST_SUITE_P(
    Names, DosNameRules,
    testing::Values(
        NameCase{"a plain name", "EDIT.EXE", true},
        NameCase{"punctuation DOS keeps", "$$~!.#@%&'()-^_`{}", true},
        NameCase{"a blank, which DOS keeps in a name", "READ ME.TXT", true},
        NameCase{"dots inside", "A.B.C", true},
        NameCase{"a leading dot after which a name follows", ".PROFILE", true},
        NameCase{"bytes of the Windows character set", "\xC9T\xC9", true},
        NameCase{"a backslash, which would split the name in two", "A\\B", false},
        NameCase{"a slash, which DOS reads as a backslash", "A/B", false},
        NameCase{"a star", "A*B", false}, NameCase{"a question mark", "A?B", false},
        NameCase{"a colon", "A:B", false}, NameCase{"a less-than", "A<B", false},
        NameCase{"a greater-than", "A>B", false}, NameCase{"a bar", "A|B", false},
        NameCase{"a quote", "A\"B", false}, NameCase{"a plus", "A+B", false},
        NameCase{"a comma", "A,B", false}, NameCase{"a semicolon", "A;B", false},
        NameCase{"an equals sign", "A=B", false}, NameCase{"an opening bracket", "A[B", false},
        NameCase{"a closing bracket", "A]B", false}, NameCase{"a tab", "A\tB", false},
        NameCase{"a NUL", "A\0B"s, false}, NameCase{"DEL", "A\x7F", false},
        NameCase{"a dot alone", ".", false}, NameCase{"two dots", "..", false},
        NameCase{"three dots", "...", false}, NameCase{"nothing", "", false}));

TEST(DosUpperCase, ChangesOnlyTheLettersAToZ)
{
    // The drive letter is raised too, but byte E9 stays as it is, although it is a letter in the
    // Windows character set; a locale-aware conversion could turn it into C9.
    EXPECT_EQ(plat::upperDos("c:\\Apps\\\xE9t\xE9.exe"), "C:\\APPS\\\xE9T\xE9.EXE");
}

} // namespace
