#include "windows_1252.h"

#include <array>

namespace plat {
namespace {

// The code points of 0x80-0x9F in Windows-1252; 0 marks the five bytes it leaves unassigned.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The next code point of UTF-8 at `at`, which moves on; U+FFFD for a byte that begins none.
// Whether a decoded sequence of that length is a character of UTF-8: a longer form than its
// value needs (C1 81 spells "A"), a surrogate half and a value beyond U+10FFFF are none.
bool isCharacterOfUtf8(char32_t code, int length)
{
    constexpr char32_t kShortestOf[5] = {0, 0, 0x80, 0x800, 0x10000};
    return code >= kShortestOf[length] && (code < 0xD800 || code > 0xDFFF) && code <= 0x10FFFF;
}

// The next code point of UTF-8 at `at`, which moves on; U+FFFD for a byte that begins none.
// Only the first byte of a sequence that is no character is taken, so that each of its bytes
// after it fails on its own: every byte of it becomes one "?".
char32_t nextCodePoint(std::string_view text, std::size_t& at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char first = byte(at);
    int length = first < 0x80         ? 1
                 : (first >> 5) == 6  ? 2
                 : (first >> 4) == 14 ? 3
                 : (first >> 3) == 30 ? 4
                                      : 0;
    if (length == 0 || at + length > text.size()) {
        ++at;
        return 0xFFFD;
    }
    char32_t code = length == 1 ? first : first & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) {
            ++at;
            return 0xFFFD;
        }
        code = (code << 6) | (byte(at + i) & 0x3F);
    }
    if (!isCharacterOfUtf8(code, length)) {
        ++at;
        return 0xFFFD;
    }
    at += length;
    return code;
}

} // namespace

void appendUtf8(std::string& out, char32_t code)
{
    if (code < 0x80) {
        out += char(code);
    } else if (code < 0x800) {
        out += char(0xC0 | (code >> 6));
        out += char(0x80 | (code & 0x3F));
    } else {
        out += char(0xE0 | (code >> 12));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    }
}

char32_t codePointOf(unsigned char byte)
{
    if (byte < 0x20 || byte == 0x7F) return 0;
    if (byte >= 0x80 && byte < 0xA0) return kHighControls[byte - 0x80];
    return byte;
}

char cp1252ByteOf(char32_t code)
{
    if (code < 0x20 || code == 0x7F) return 0;
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) return char(code);
    for (unsigned byte = 0x80; byte < 0xA0; ++byte)
        if (codePointOf(static_cast<unsigned char>(byte)) == code) return char(byte);
    return '?';
}

std::string cp1252FromUtf8(std::string_view utf8)
{
    std::string out;
    for (std::size_t at = 0; at < utf8.size();) {
        const char32_t code = nextCodePoint(utf8, at);
        if (char c = cp1252ByteOf(code == 0xFFFD ? U'?' : code)) out += c;
    }
    return out;
}

std::optional<std::string> cp1252FromUtf8Strict(std::string_view utf8)
{
    std::string out;
    for (std::size_t at = 0; at < utf8.size();) {
        const char32_t code = nextCodePoint(utf8, at);
        if (code == '\t') {
            out += '\t';
            continue;
        }
        const char byte = code >= 0x80 && code < 0xA0 ? 0 : cp1252ByteOf(code);
        if (byte == 0 || (byte == '?' && code != U'?')) return std::nullopt;
        out += byte;
    }
    return out;
}

std::string utf8FromCp1252(std::string_view cp1252)
{
    std::string out;
    for (unsigned char byte : cp1252) {
        const char32_t mapped = byte >= 0x80 && byte < 0xA0 ? codePointOf(byte) : 0;
        appendUtf8(out, mapped ? mapped : byte);
    }
    return out;
}

} // namespace plat
