// Measuring and breaking text the way the 3.1 system font would set it. The widths are an
// estimate (the browser picks the real font), made a little generous so that text laid out here
// does not run past the edge it was wrapped to.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace host::picture {

constexpr int kLineHeight = 16;

int textWidth(std::string_view cp1252, int fontSize = 13);

// Lines no wider than maxWidth: CR, LF and CR LF end a line, words move whole to the next line,
// and only a word wider than a whole line is cut between characters.
std::vector<std::string> wrapText(std::string_view cp1252, int maxWidth, int fontSize = 13);

// A control's text with its mnemonic marks taken out: "&Save" shows "Save" with the S
// underlined, and "&&" shows one "&".
struct Label {
    std::string text;
    int underline = -1;
};
Label parseMnemonic(std::string_view raw);

} // namespace host::picture
