/*
 * Upper-cases ASCII letters and decides which names DOS accepts, independently of the locale;
 * bytes above 0x7F are left unchanged and accepted.
 */
#include "dos_name_rules.h"

#include <algorithm>

namespace plat {

char upperDosChar(char c)
{
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

std::string upperDos(std::string_view text)
{
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(), upperDosChar);
    return upper;
}

bool isDosSeparator(char c)
{
    return c == '\\' || c == '/';
}

bool isValidDosName(std::string_view name)
{
    constexpr std::string_view kRefused = "<>|\"*?:+,;=[]";
    // Catches the empty name too, along with "." and ".."; ".A" passes.
    if (name.find_first_not_of('.') == std::string_view::npos) return false;
    return std::none_of(name.begin(), name.end(), [&](char c) {
        // Where char is signed, a byte such as 0x80 would be negative and be taken for a control
        // character.
        auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F || isDosSeparator(c) ||
               kRefused.find(c) != std::string_view::npos;
    });
}

} // namespace plat
