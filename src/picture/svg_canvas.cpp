/*
 * Builds an SVG document as one growing string, each drawing call appending its elements, so later
 * shapes cover earlier ones. The constructor opens the root element and `finish` closes it; groups
 * and clips opened in between must be closed in reverse order before that. Text comes in as
 * Windows-1252 bytes and goes out as escaped UTF-8.
 */
#include "picture/svg_canvas.h"

#include "picture/cp1252.h"
#include "picture/rects.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>

namespace picture {
namespace {

void appendInt(std::string& out, int value)
{
    std::array<char, 16> digits{};
    auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    out.append(digits.data(), end);
}

void appendColour(std::string& out, Colour colour)
{
    // Exactly "#", six digits and the terminating zero; the mask keeps higher bits from adding
    // digits that would be cut off.
    std::array<char, 8> hex{};
    std::snprintf(hex.data(), hex.size(), "#%06X", static_cast<unsigned>(colour.rgb & 0xFFFFFF));
    out += hex.data();
}

void appendAttr(std::string& out, std::string_view name, int value)
{
    out += ' ';
    out += name;
    out += "=\"";
    appendInt(out, value);
    out += '"';
}

void appendBox(std::string& out, const plat::Rect& rect)
{
    appendAttr(out, "x", rect.left);
    appendAttr(out, "y", rect.top);
    appendAttr(out, "width", rect.right - rect.left);
    appendAttr(out, "height", rect.bottom - rect.top);
}

// Indexed by the value of `style.anchor`, so the order here must follow that of Anchor.
constexpr std::array<std::string_view, 3> kAnchorNames = {"start", "middle", "end"};

} // namespace

// Each `continue` goes on to the next byte, past the general case below. A byte whose code point
// is 0 is left out.
void appendXmlText(std::string& out, std::string_view cp1252)
{
    for (unsigned char byte : cp1252) {
        switch (byte) {
        case '&': out += "&amp;"; continue;
        case '<': out += "&lt;"; continue;
        case '>': out += "&gt;"; continue;
        case '"': out += "&quot;"; continue;
        case '\'': out += "&apos;"; continue;
        case '\t': out += ' '; continue;
        }
        if (char32_t code = codePointOf(byte)) appendUtf8(out, code);
    }
}

SvgCanvas::SvgCanvas(int width, int height)
{
    out_ = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\"";
    appendAttr(out_, "width", width);
    appendAttr(out_, "height", height);
    out_ += " viewBox=\"0 0 ";
    appendInt(out_, width);
    out_ += ' ';
    appendInt(out_, height);
    // The viewBox has the same size as the picture, so one unit is one pixel, and crispEdges asks
    // for edges without smoothing.
    out_ += "\" shape-rendering=\"crispEdges\""
            " font-family=\"'MS Sans Serif', Arial, Helvetica, sans-serif\">\n";
}

void SvgCanvas::fill(const plat::Rect& rect, Colour colour, double opacity)
{
    if (isEmpty(rect)) return;
    out_ += "<rect";
    appendBox(out_, rect);
    out_ += " fill=\"";
    appendColour(out_, colour);
    out_ += '"';
    if (opacity < 1.0) {
        std::array<char, 16> number{};
        std::snprintf(number.data(), number.size(), "%.3f", opacity);
        out_ += " fill-opacity=\"";
        out_ += number.data();
        out_ += '"';
    }
    out_ += "/>\n";
}

void SvgCanvas::frame(const plat::Rect& rect, int thickness, Colour colour)
{
    // A rectangle with no interior left is filled whole: 10 by 6 with thickness 3 is solid. With
    // thickness 1 the top and bottom are 10 by 1 and the sides 1 by 4, so no corner is painted
    // twice.
    const auto [l, t, r, b] = rect;
    if (r - l <= 2 * thickness || b - t <= 2 * thickness) {
        fill(rect, colour, 1.0);
        return;
    }
    fill({l, t, r, t + thickness}, colour, 1.0);
    fill({l, b - thickness, r, b}, colour, 1.0);
    fill({l, t + thickness, l + thickness, b - thickness}, colour, 1.0);
    fill({r - thickness, t + thickness, r, b - thickness}, colour, 1.0);
}

void SvgCanvas::polygon(std::span<const Point> points, Colour colour)
{
    out_ += "<polygon points=\"";
    for (const Point& point : points) {
        appendInt(out_, point.x);
        out_ += ',';
        appendInt(out_, point.y);
        out_ += ' ';
    }
    out_ += "\" fill=\"";
    appendColour(out_, colour);
    out_ += "\"/>\n";
}

void SvgCanvas::disc(Point centre, int radius, Colour colour)
{
    // Overrides the root's crispEdges, which would leave the circle jagged.
    out_ += "<circle shape-rendering=\"auto\"";
    appendAttr(out_, "cx", centre.x);
    appendAttr(out_, "cy", centre.y);
    appendAttr(out_, "r", radius);
    out_ += " fill=\"";
    appendColour(out_, colour);
    out_ += "\"/>\n";
}

void SvgCanvas::text(Point baseline, std::string_view cp1252, const TextStyle& style)
{
    // Without xml:space, runs of blanks and blanks at the ends would be collapsed.
    out_ += "<text xml:space=\"preserve\"";
    appendAttr(out_, "x", baseline.x);
    appendAttr(out_, "y", baseline.y);
    appendAttr(out_, "font-size", style.size);
    out_ += style.bold ? " font-weight=\"bold\"" : "";
    out_ += " text-anchor=\"";
    out_ += kAnchorNames[static_cast<size_t>(style.anchor)];
    out_ += "\" fill=\"";
    appendColour(out_, style.colour);
    out_ += "\">";
    // An underline that is negative or past the end gives plain text. The index counts input
    // bytes, so the text is cut before escaping: "Save As" with 5 becomes "Save ", an underlined
    // "A" and "s".
    const size_t marked =
        style.underline < 0 ? cp1252.size() : static_cast<size_t>(style.underline);
    if (marked < cp1252.size()) {
        appendXmlText(out_, cp1252.substr(0, marked));
        out_ += "<tspan text-decoration=\"underline\">";
        appendXmlText(out_, cp1252.substr(marked, 1));
        out_ += "</tspan>";
        appendXmlText(out_, cp1252.substr(marked + 1));
    } else {
        appendXmlText(out_, cp1252);
    }
    out_ += "</text>\n";
}

void SvgCanvas::image(const plat::IconImage& icon, const plat::Rect& at)
{
    // The pixel count must match the size, or the row pointers below would run past the data.
    if (icon.width <= 0 || icon.height <= 0 ||
        icon.pixels.size() != static_cast<size_t>(icon.width) * icon.height)
        return;
    // Neighbouring cells compute their shared edge the same way, so scaling leaves no gaps or
    // overlaps: 32 columns over 48 pixels put column 1 at 1 and column 2 at 3. Scaled down, some
    // cells become empty and `fill` skips them.
    const auto columnX = [&](int column) { return at.left + column * widthOf(at) / icon.width; };
    const auto rowY = [&](int row) { return at.top + row * heightOf(at) / icon.height; };
    for (int row = 0; row < icon.height; ++row) {
        const uint32_t* line = icon.pixels.data() + static_cast<size_t>(row) * icon.width;
        for (int start = 0; start < icon.width;) {
            // Equal neighbouring pixels become one rectangle, which keeps the document small.
            int end = start + 1;
            while (end < icon.width && line[end] == line[start]) ++end;
            // The top byte is the opacity: 0 draws nothing, 128 gives 0.502 and 255 is fully
            // opaque.
            const uint32_t alpha = line[start] >> 24;
            if (alpha != 0)
                fill({columnX(start), rowY(row), columnX(end), rowY(row + 1)},
                     Colour{line[start] & 0xFFFFFF}, alpha / 255.0);
            start = end;
        }
    }
}

// Opens a group that `endGroup` closes. The caption is escaped, while the kind is written as it
// stands and must be plain attribute text.
void SvgCanvas::beginWindow(uint16_t handle, std::string_view kind, std::string_view caption)
{
    std::array<char, 8> hex{};
    std::snprintf(hex.data(), hex.size(), "0x%04X", static_cast<unsigned>(handle));
    out_ += "<g class=\"window\" data-handle=\"";
    out_ += hex.data();
    out_ += "\" data-kind=\"";
    out_ += kind;
    out_ += "\">\n<title>";
    appendXmlText(out_, caption);
    out_ += "</title>\n";
}

void SvgCanvas::beginGroup(std::string_view cssClass)
{
    out_ += "<g class=\"";
    out_ += cssClass;
    out_ += "\">\n";
}

void SvgCanvas::endGroup()
{
    out_ += "</g>\n";
}

// A nested svg element cuts off what lies outside it. Its viewBox starts at the box's own corner,
// so drawing inside keeps the same coordinates as outside. The max turns an inverted rectangle
// into an empty one, since a negative width or height is an error in SVG.
void SvgCanvas::beginClip(const plat::Rect& rect)
{
    const plat::Rect box{rect.left, rect.top, std::max(rect.left, rect.right),
                         std::max(rect.top, rect.bottom)};
    out_ += "<svg overflow=\"hidden\"";
    appendBox(out_, box);
    out_ += " viewBox=\"";
    appendInt(out_, box.left);
    out_ += ' ';
    appendInt(out_, box.top);
    out_ += ' ';
    appendInt(out_, box.right - box.left);
    out_ += ' ';
    appendInt(out_, box.bottom - box.top);
    out_ += "\">\n";
}

void SvgCanvas::endClip()
{
    out_ += "</svg>\n";
}

// Moves the string out, so the canvas must not be used afterwards.
std::string SvgCanvas::finish()
{
    out_ += "</svg>\n";
    return std::move(out_);
}

} // namespace picture
