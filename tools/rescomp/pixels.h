// Pixel files: an icon image in a form a person can read and edit.
//
//   ; comment lines start with a semicolon
//   colours 16                  2 (black and white) or 16 (the standard VGA colours)
//   K black                     the legend: one character, then a colour name or "transparent"
//   . transparent
//   pixels
//   ................................   32 rows of 32 characters, top row first
//
// The colour names of the 16-colour palette, in palette order: black, maroon, green, olive, navy,
// purple, teal, silver, gray, red, lime, yellow, blue, fuchsia, aqua, white.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rescomp {

constexpr int kIconSize = 32;
constexpr int kTransparent = -1;

struct PixelImage {
    int bitCount = 0;              // 1 or 4
    std::vector<uint32_t> palette; // 0xRRGGBB, 2 or 16 entries
    std::vector<int> pixels;       // kIconSize rows from the top, a palette index or kTransparent
};

// Throws std::runtime_error with file:line for anything the file gets wrong.
PixelImage readPixelFile(std::string_view source, const std::string& file);

} // namespace rescomp
