#include "picture/cp1252.h"

namespace picture {
void appendUtf8(std::string& out, char32_t code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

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
