/*
 * Reads a text drawing of an icon: a colour count, a legend that gives a character to each colour
 * used, a 'pixels' line and then the rows. The order is fixed, since legend entries are resolved
 * against the colours the count selects, and rows against the legend. One position runs over the
 * split lines, and each step leaves it on the first line it did not use. The first fault throws
 * with the file and line, so an image is returned only when all its rows are filled.
 */
#include "pixels.h"

#include "error.h"

#include <array>
#include <optional>

namespace rescomp {

namespace {

struct NamedColour {
    const char* name;
    uint32_t rgb;
};

// A colour's place here is its pixel value and its palette index. Black has to stay first in both
// tables: the encoder gives a transparent pixel colour 0, and only black leaves the screen
// unchanged under the XOR.
const NamedColour kTwoColours[] = {{"black", 0x000000}, {"white", 0xFFFFFF}};

// Sixteen entries fill the range of a 4-bit pixel, and changing their order changes the stored
// pixel values.
const NamedColour kSixteenColours[] = {
    {"black", 0x000000}, {"maroon", 0x800000},  {"green", 0x008000}, {"olive", 0x808000},
    {"navy", 0x000080},  {"purple", 0x800080},  {"teal", 0x008080},  {"silver", 0xC0C0C0},
    {"gray", 0x808080},  {"red", 0xFF0000},     {"lime", 0x00FF00},  {"yellow", 0xFFFF00},
    {"blue", 0x0000FF},  {"fuchsia", 0xFF00FF}, {"aqua", 0x00FFFF},  {"white", 0xFFFFFF},
};

struct Line {
    // A view into the source, which must outlive the lines.
    std::string_view text;
    int number;
};

std::vector<Line> splitLines(std::string_view source)
{
    std::vector<Line> lines;
    int number = 1;
    while (!source.empty() || number == 1) {
        size_t end = source.find('\n');
        std::string_view text = source.substr(0, end);
        // Without this a row from a file with CRLF line ends would count one pixel too many.
        if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
        lines.push_back({text, number++});
        if (end == std::string_view::npos) break;
        source.remove_prefix(end + 1);
    }
    return lines;
}

bool isSkipped(std::string_view text)
{
    size_t first = text.find_first_not_of(" \t");
    // A line that starts with a semicolon is a comment, so the semicolon cannot be a legend
    // character.
    return first == std::string_view::npos || text[first] == ';';
}

std::string_view trimmed(std::string_view text)
{
    size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

class PixelReader {
  public:
    PixelReader(std::string_view source, const std::string& file)
        : lines_(splitLines(source)), file_(file)
    {
    }

    PixelImage run()
    {
        readColourCount();
        while (nextStatement() != "pixels") readLegendEntry();
        readRows();
        return image_;
    }

  private:
    // The next line that is neither blank nor a comment, trimmed; fails at the end of the file.
    std::string_view nextStatement()
    {
        while (at_ < lines_.size() && isSkipped(lines_[at_].text)) ++at_;
        if (at_ >= lines_.size()) fail(lastLine(), "the file ends before its 'pixels' line");
        // The position stays on this line, and whoever uses the line steps past it. That is why
        // the loop in run can test a statement and readLegendEntry can then read it again.
        return trimmed(lines_[at_].text);
    }

    int lastLine() const { return lines_.empty() ? 1 : lines_.back().number; }
    [[noreturn]] void fail(int line, const std::string& what) { failAt(file_, line, what); }

    void readColourCount()
    {
        std::string_view statement = nextStatement();
        if (statement == "colours 2") {
            image_.bitCount = 1;
            colours_ = {std::begin(kTwoColours), std::end(kTwoColours)};
        } else if (statement == "colours 16") {
            image_.bitCount = 4;
            colours_ = {std::begin(kSixteenColours), std::end(kSixteenColours)};
        } else {
            fail(lines_[at_].number, "expected 'colours 2' or 'colours 16' first");
        }
        // The whole table goes into the palette, used or not, so that the indices of the legend
        // fit it.
        for (const NamedColour& colour : colours_) image_.palette.push_back(colour.rgb);
        ++at_;
    }

    void readLegendEntry()
    {
        std::string_view entry = trimmed(lines_[at_].text);
        int line = lines_[at_].number;
        // Three characters are the least: the symbol, a blank and one letter of a name. A blank
        // cannot be the symbol, because the entry is trimmed first.
        if (entry.size() < 3 || (entry[1] != ' ' && entry[1] != '\t'))
            fail(line, "expected a legend entry: one character, a blank and a colour name");
        // Made unsigned so that it indexes the 256 places of the legend; a plain char may be
        // negative.
        unsigned char symbol = static_cast<unsigned char>(entry[0]);
        if (legend_[symbol]) fail(line, std::string("'") + entry[0] + "' is already in the legend");
        // With 16 colours, "# navy" stores 4 under '#', navy being the fifth in the table.
        legend_[symbol] = colourIndex(trimmed(entry.substr(2)), line);
        ++at_;
    }

    int colourIndex(std::string_view name, int line) const
    {
        // Transparent is no palette colour; the encoder turns its special value into a mask bit.
        if (name == "transparent") return kTransparent;
        for (size_t i = 0; i < colours_.size(); ++i)
            if (name == colours_[i].name) return static_cast<int>(i);
        std::string known;
        for (const NamedColour& colour : colours_)
            known += std::string(known.empty() ? "" : ", ") + colour.name;
        failAt(file_, line,
               "unknown colour '" + std::string(name) + "'; this image takes " + known +
                   " or transparent");
    }

    void readRows()
    {
        int pixelsLine = lines_[at_++].number;
        for (int row = 0; row < kIconSize; ++row, ++at_) {
            // Rows are taken as they stand, without nextStatement, as trimming would change their
            // width. An empty line ends them early, and the error tells how many were found. The
            // bound is tested before the line is read.
            if (at_ >= lines_.size() || lines_[at_].text.empty())
                fail(at_ < lines_.size() ? lines_[at_].number : lastLine(),
                     "expected " + std::to_string(kIconSize) + " rows of pixels after line " +
                         std::to_string(pixelsLine) + ", found " + std::to_string(row));
            readRow(lines_[at_]);
        }
        for (; at_ < lines_.size(); ++at_)
            if (!isSkipped(lines_[at_].text))
                fail(lines_[at_].number, "only blank lines and comments may follow the " +
                                             std::to_string(kIconSize) + " rows of pixels");
    }

    void readRow(const Line& line)
    {
        // The width is counted in bytes, so blanks at the end of a row count too.
        if (line.text.size() != kIconSize)
            fail(line.number, "a row holds " + std::to_string(kIconSize) + " pixels, this one " +
                                  std::to_string(line.text.size()));
        for (size_t column = 0; column < line.text.size(); ++column) {
            std::optional<int> index = legend_[static_cast<unsigned char>(line.text[column])];
            if (!index)
                fail(line.number, std::string("'") + line.text[column] + "' in column " +
                                      std::to_string(column + 1) + " is not in the legend");
            // Appended from left to right and from the top row down, so pixel x of a row lies at
            // row * kIconSize + x, where the encoder looks for it.
            image_.pixels.push_back(*index);
        }
    }

    std::vector<Line> lines_;
    const std::string& file_;
    size_t at_ = 0;
    std::vector<NamedColour> colours_;
    // An empty place means the character is not in the legend. A plain 0 could not say so, since
    // it is the index of black.
    std::array<std::optional<int>, 256> legend_{};
    PixelImage image_;
};

} // namespace

PixelImage readPixelFile(std::string_view source, const std::string& file)
{
    return PixelReader(source, file).run();
}

} // namespace rescomp
