/*
 * Strips mnemonic marks from control texts and compares keys with the marked letter.
 */
#include "picture/text_layout.h"

#include <cctype>

namespace picture {

Label parseMnemonic(std::string_view raw)
{
    Label label;
    for (size_t i = 0; i < raw.size(); ++i) {
        // A lone "&" at the end stays as text; of several marks the first one counts.
        if (raw[i] == '&' && i + 1 < raw.size()) {
            ++i;
            if (raw[i] != '&' && label.underline < 0)
                label.underline = static_cast<int>(label.text.size());
        }
        label.text += raw[i];
    }
    return label;
}

bool isMnemonicLetter(std::string_view text, int underline, char letter)
{
    // std::tolower is undefined for negative values, hence the cast.
    const auto folded = [](char c) { return std::tolower(static_cast<unsigned char>(c)); };
    return underline >= 0 && underline < int(text.size()) &&
           folded(text[std::size_t(underline)]) == folded(letter);
}

} // namespace picture
