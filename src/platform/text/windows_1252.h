// Windows-1252, the character set of every string a program hands the machine, and the way host
// text in UTF-8 (window titles, the names of the host's applications) comes into it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace plat {

// The Unicode code point of a byte; 0 for the control characters and the five bytes that
// Windows-1252 leaves unassigned.
char32_t codePointOf(unsigned char byte);
// The Windows-1252 byte of a code point; 0 for a control character, '?' for one it lacks.
char cp1252ByteOf(char32_t code);
// UTF-8 as Windows-1252: a character it cannot show, and every byte that is not UTF-8, is "?";
// control characters are left out.
std::string cp1252FromUtf8(std::string_view utf8);
// The same, but nullopt for text that holds what cannot be written: a byte that is not UTF-8, a
// character Windows-1252 lacks, or a control character other than the tab.
std::optional<std::string> cp1252FromUtf8Strict(std::string_view utf8);
// A code point below U+10000, which every character of Windows-1252 is, added as UTF-8.
void appendUtf8(std::string& out, char32_t code);
// Every byte as UTF-8, the five that Windows-1252 leaves unassigned as the control characters of
// their numbers.
std::string utf8FromCp1252(std::string_view cp1252);

} // namespace plat
