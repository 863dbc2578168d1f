// A drawing surface that writes SVG. Everything is drawn as GDI did it: filled rectangles and
// polygons on whole pixels, and text. Strings come in as Windows-1252 and go out as UTF-8,
// escaped for XML, so that any caption a program chose makes a well-formed document.
#pragma once

#include "views.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace host::picture {

struct Colour {
    uint32_t rgb = 0; // 0xRRGGBB
};

struct Point {
    int x = 0;
    int y = 0;
};

inline int widthOf(const plat::Rect& rect)
{
    return rect.right - rect.left;
}
inline int heightOf(const plat::Rect& rect)
{
    return rect.bottom - rect.top;
}
inline plat::Rect inset(const plat::Rect& rect, int by)
{
    return {rect.left + by, rect.top + by, rect.right - by, rect.bottom - by};
}

enum class Anchor { Start, Middle, End };

struct TextStyle {
    Colour colour;
    int size = 13;
    bool bold = true;
    Anchor anchor = Anchor::Start;
    int underline = -1; // index of the one character drawn underlined (a mnemonic), or -1
};

class SvgCanvas {
  public:
    SvgCanvas(int width, int height);

    void fill(const plat::Rect& rect, Colour colour, double opacity = 1.0);
    // A border of the given thickness drawn inside the rectangle.
    void frame(const plat::Rect& rect, int thickness, Colour colour);
    void polygon(std::span<const Point> points, Colour colour);
    void disc(Point centre, int radius, Colour colour);
    // One line of text; baseline is the y of the text's base line.
    void text(Point baseline, std::string_view cp1252, const TextStyle& style);

    // A group for one window: tests and tools find windows by these attributes.
    void beginWindow(uint16_t handle, std::string_view kind, std::string_view caption);
    void beginGroup(std::string_view cssClass);
    void endGroup();
    // Drawing between these two is cut to the rectangle; coordinates stay the screen's.
    void beginClip(const plat::Rect& rect);
    void endClip();

    std::string finish();

  private:
    std::string out_;
};

// Appends cp1252 as UTF-8 text fit for XML content and attribute values: markup characters are
// escaped, control characters and the unassigned code points are left out.
void appendXmlText(std::string& out, std::string_view cp1252);

} // namespace host::picture
