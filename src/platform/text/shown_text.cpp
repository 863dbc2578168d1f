/*
 * Builds the one-line form in a single pass, copying printable bytes and replacing control bytes
 * with escapes.
 */
#include "shown_text.h"

namespace plat {

std::string shownText(std::string_view text)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string shown;
    shown.reserve(text.size());
    for (char c : text) {
        // A signed char would make 0xE9 negative, pass the test below 0x20 and be escaped.
        auto byte = static_cast<unsigned char>(c);
        if (c == '\t')
            shown += "\\t";
        else if (c == '\r')
            shown += "\\r";
        else if (c == '\n')
            shown += "\\n";
        else if (byte < 0x20 || byte == 0x7F)
            shown += {'\\', 'x', kHex[byte >> 4], kHex[byte & 0xF]};
        else
            shown += c;
    }
    return shown;
}

} // namespace plat
