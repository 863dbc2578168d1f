// How a report shows a user's word: on one line, its control bytes escaped in one form.
#include "shown_text.h"

#include <gtest/gtest.h>

#include <ostream>

namespace plat {
namespace {

using namespace std::string_literals;

// The two texts are std::string and not char pointers, so that a NUL byte inside them counts as
// text and doesn't end it.
struct ShownCase {
    const char* what;
    std::string text;
    std::string shown;
};

// GoogleTest prints the parameter of a failed test through this operator; without it the message
// would show the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const ShownCase& c)
{
    return out << c.what;
}

class ShowingText : public ::testing::TestWithParam<ShownCase> {};

TEST_P(ShowingText, EscapesControlBytesAndKeepsTheRest)
{
    EXPECT_EQ(shownText(GetParam().text), GetParam().shown);
}

// Hex escapes have two upper-case digits, so byte 0x1b is shown as \x1B. The s suffix keeps all
// three characters of "a\0b", which a plain literal would cut after the a. A backslash isn't
// doubled, so a typed \t and a real tab look alike once shown.
INSTANTIATE_TEST_SUITE_P(
    Bytes, ShowingText,
    ::testing::Values(
        ShownCase{"plain text", "unknown command 'boot'", "unknown command 'boot'"},
        ShownCase{"a DOS path keeps its backslashes", "C:\\APPS\\EDIT.EXE", "C:\\APPS\\EDIT.EXE"},
        ShownCase{"tab, CR and LF as C escapes", "a\tb\rc\nd", "a\\tb\\rc\\nd"},
        ShownCase{"other control bytes in hex", "\x01\x07\x1b\x1f", "\\x01\\x07\\x1B\\x1F"},
        ShownCase{"DEL in hex", "a\x7f", "a\\x7F"}, ShownCase{"a NUL in hex", "a\0b"s, "a\\x00b"},
        ShownCase{"bytes of the Windows character set as they are", "Caf\xE9 \x80", "Caf\xE9 \x80"},
        ShownCase{"an empty text", "", ""}));

} // namespace
} // namespace plat
