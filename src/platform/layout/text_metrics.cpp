#include "text_metrics.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

namespace plat {
namespace {

// Advance widths of a bold sans-serif face in thousandths of the font size, for ' ' to '~'.
constexpr std::array<short, 95> kAdvance = {
    278, 333, 474, 556, 556, 889, 722, 238, 333, 333, 389, 584, 278, 333, 278, 278, // ' '-'/'
    556, 556, 556, 556, 556, 556, 556, 556, 556, 556, 333, 333, 584, 584, 584, 611, // '0'-'?'
    975, 722, 722, 722, 722, 667, 611, 778, 722, 278, 556, 722, 611, 833, 722, 778, // '@'-'O'
    667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 333, 278, 333, 584, 556, // 'P'-'_'
    333, 556, 611, 556, 611, 556, 333, 611, 611, 278, 278, 556, 278, 889, 611, 611, // '`'-'o'
    611, 611, 389, 556, 333, 611, 556, 778, 556, 556, 500, 389, 280, 389, 584};     // 'p'-'~'
// The same of a regular face.
constexpr std::array<short, 95> kRegularAdvance = {
    278,  278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278, // ' '-'/'
    556,  556, 556, 556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556, // '0'-'?'
    1015, 667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833, 722, 778, // '@'-'O'
    667,  778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 278, 278, 278, 469, 556, // 'P'-'_'
    333,  556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833, 556, 556, // '`'-'o'
    556,  556, 333, 500, 278, 556, 500, 722, 500, 500, 500, 334, 260, 334, 584};     // 'p'-'~'
constexpr int kOtherAdvance = 667;
// The faces a viewer falls back on when it has none of those the picture asks for (a browser's,
// or cairo's sans-serif) are about a fifth wider than the bold table, so its sum is scaled up by
// that much (in percent). The regular face is drawn on the screen in Nimbus Sans, whose widths are
// the table's, so it is scaled by a little only, for the rounding of each glyph's advance.
constexpr int kFallbackScale = 122;
constexpr int kRegularScale = 105;

int advanceOf(unsigned char byte, bool bold)
{
    if (byte >= ' ' && byte <= '~') return (bold ? kAdvance : kRegularAdvance)[byte - ' '];
    return byte < ' ' ? 0 : kOtherAdvance;
}

std::vector<std::string_view> splitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines.push_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    lines.push_back(text.substr(start));
    return lines;
}

// The longest start of text that fits maxWidth, but never less than one character.
size_t fittingPrefix(std::string_view text, int maxWidth, int fontSize, bool bold)
{
    size_t count = 1;
    while (count < text.size() && textWidth(text.substr(0, count + 1), fontSize, bold) <= maxWidth)
        ++count;
    return count;
}

void wrapParagraph(std::string_view paragraph, int maxWidth, int fontSize, bool bold,
                   std::vector<std::string>& lines)
{
    std::string line;
    bool lineHasWords = false;
    size_t pos = 0;
    while (pos <= paragraph.size()) {
        const size_t end = std::min(paragraph.find(' ', pos), paragraph.size());
        const std::string_view word = paragraph.substr(pos, end - pos);
        pos = end + 1;
        std::string joined = lineHasWords ? line + ' ' + std::string(word) : std::string(word);
        if (textWidth(joined, fontSize, bold) <= maxWidth) {
            line = std::move(joined);
            lineHasWords = true;
            continue;
        }
        if (lineHasWords) lines.push_back(line);
        line = word;
        lineHasWords = true;
        while (line.size() > 1 && textWidth(line, fontSize, bold) > maxWidth) {
            const size_t cut = fittingPrefix(line, maxWidth, fontSize, bold);
            lines.push_back(line.substr(0, cut));
            line.erase(0, cut);
        }
    }
    lines.push_back(line);
}

} // namespace

// Summed and scaled in 64 bits: a text of any length has its width, and one wider than an int
// holds is as wide as an int can say, far past any screen.
int textWidth(std::string_view cp1252, int fontSize, bool bold)
{
    if (fontSize <= 0) return 0;
    int64_t thousandths = 0;
    for (unsigned char byte : cp1252) thousandths += advanceOf(byte, bold);
    const int64_t scale = int64_t(fontSize) * (bold ? kFallbackScale : kRegularScale);
    if (thousandths > (std::numeric_limits<int64_t>::max() - 99999) / scale)
        return std::numeric_limits<int>::max();
    const int64_t width = (thousandths * scale / 100 + 999) / 1000;
    return int(std::min<int64_t>(width, std::numeric_limits<int>::max()));
}

std::vector<std::string> wrapText(std::string_view cp1252, int maxWidth, int fontSize, bool bold)
{
    std::vector<std::string> lines;
    for (std::string_view paragraph : splitLines(cp1252))
        wrapParagraph(paragraph, maxWidth, fontSize, bold, lines);
    return lines;
}

int widestLine(const std::vector<std::string>& lines, int fontSize, bool bold)
{
    int widest = 0;
    for (const std::string& line : lines)
        widest = std::max(widest, textWidth(line, fontSize, bold));
    return widest;
}

} // namespace plat
