// Text as the pictures set it: measured and broken by the machine's own system font, so that a
// text stands in the room the machine made for it, and the mnemonic marks of control texts.
#pragma once

#include "text_metrics.h"

#include <string>
#include <string_view>

namespace picture {

constexpr int kLineHeight = plat::kSystemLineHeight;

using plat::textWidth;
using plat::wrapText;

// A control's text with its mnemonic marks taken out: "&Save" shows "Save" with the S
// underlined, and "&&" shows one "&".
struct Label {
    std::string text;
    int underline = -1;
};
Label parseMnemonic(std::string_view raw);
// Whether the character at `underline` of `text` is `letter`, whatever the case of either: the
// key that chooses a button, a menu title or an item whose mnemonic it is.
bool isMnemonicLetter(std::string_view text, int underline, char letter);

} // namespace picture
