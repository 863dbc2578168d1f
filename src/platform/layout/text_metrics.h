// The machine's fonts: how wide a text is set, and where it breaks into lines. The widths are
// those of a sans-serif face, bold for the system font and regular for the icon title font, made
// a little generous, so that a text drawn in whatever sans-serif face the viewer has does not run
// past the room measured for it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace plat {

constexpr int kSystemFontSize = 13;   // the pixel size the text is drawn at
constexpr int kSystemLineHeight = 16; // from one line's top to the next

// The width in pixels, whatever the length: one past what an int holds is INT_MAX.
int textWidth(std::string_view cp1252, int fontSize = kSystemFontSize, bool bold = true);

// Lines no wider than maxWidth: CR, LF and CR LF end a line, words move whole to the next line,
// and only a word wider than a whole line is cut between characters.
std::vector<std::string> wrapText(std::string_view cp1252, int maxWidth,
                                  int fontSize = kSystemFontSize, bool bold = true);

// The width of the widest of the lines.
int widestLine(const std::vector<std::string>& lines, int fontSize = kSystemFontSize,
               bool bold = true);

} // namespace plat
