// Windows-1252 as UTF-8 and back: the encoder at the edges of its byte counts, and every byte
// the character set assigns coming back as itself.
#include "windows_1252.h"

#include <gtest/gtest.h>

#include <ostream>

namespace plat {
namespace {

// Checks the conversion in both directions. A parameterized suite appends one code point at a
// time, picked around the points where UTF-8 goes from one byte to two and from two to three, and
// a loop sends each byte with a code point, from 0x20 up, to UTF-8 and back through the strict
// decoder.
struct Utf8Case {
    char32_t code;
    std::string utf8;
};

std::ostream& operator<<(std::ostream& out, const Utf8Case& c)
{
    return out << "U+" << std::hex << static_cast<uint32_t>(c.code);
}

class AppendingUtf8 : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(AppendingUtf8, TakesAsManyBytesAsTheCodePointNeeds)
{
    // The leading x shows that the bytes are added after what the string already held.
    std::string out = "x";
    appendUtf8(out, GetParam().code);
    EXPECT_EQ(out, "x" + GetParam().utf8);
}

INSTANTIATE_TEST_SUITE_P(Edges, AppendingUtf8,
                         ::testing::Values(Utf8Case{U'A', "A"}, Utf8Case{0x7F, "\x7F"},
                                           Utf8Case{0x80, "\xC2\x80"}, Utf8Case{0xE9, "\xC3\xA9"},
                                           Utf8Case{0x7FF, "\xDF\xBF"},
                                           Utf8Case{0x800, "\xE0\xA0\x80"},
                                           Utf8Case{0x20AC, "\xE2\x82\xAC"},
                                           Utf8Case{0xFFFF, "\xEF\xBF\xBF"}));

TEST(Windows1252, EveryAssignedByteComesBackFromItsUtf8)
{
    // The counter is wider than a byte: an unsigned char would wrap from 0xFF to 0 and the loop
    // would not end.
    for (unsigned byte = 0x20; byte <= 0xFF; ++byte) {
        if (codePointOf(static_cast<unsigned char>(byte)) == 0) continue;
        const std::string one(1, static_cast<char>(byte));
        EXPECT_EQ(cp1252FromUtf8Strict(utf8FromCp1252(one)), one) << "byte " << byte;
    }
}

} // namespace
} // namespace plat
