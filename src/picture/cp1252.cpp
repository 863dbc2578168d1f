/*
 * Converts cp1252 text to UTF-8 byte by byte; tabs become spaces and bytes with code point zero
 * are dropped.
 */
#include "picture/cp1252.h"

namespace picture {

std::string utf8Of(std::string_view cp1252)
{
    std::string out;
    out.reserve(cp1252.size());
    for (unsigned char byte : cp1252) {
        if (byte == '\t')
            out += ' ';
        else if (char32_t code = codePointOf(byte))
            appendUtf8(out, code);
    }
    return out;
}

} // namespace picture
