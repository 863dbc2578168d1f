// What every painter draws on: filled rectangles and polygons on whole pixels, and text, as GDI
// drew them. Two surfaces implement it, the SVG picture and a cairo context (the screen), so
// that one drawing code gives both. Coordinates are the screen's; strings are Windows-1252.
#pragma once

#include "views.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace picture {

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

class Canvas {
  public:
    virtual ~Canvas() = default;

    virtual void fill(const plat::Rect& rect, Colour colour, double opacity = 1.0) = 0;
    // A border of the given thickness drawn inside the rectangle.
    virtual void frame(const plat::Rect& rect, int thickness, Colour colour) = 0;
    virtual void polygon(std::span<const Point> points, Colour colour) = 0;
    virtual void disc(Point centre, int radius, Colour colour) = 0;
    // One line of text; baseline is the y of the text's base line.
    virtual void text(Point baseline, std::string_view cp1252, const TextStyle& style) = 0;
    // An icon's pixels stretched over the rectangle, each pixel a solid square (no smoothing).
    virtual void image(const plat::IconImage& icon, const plat::Rect& at) = 0;
    // False when nothing drawn inside the rectangle would show, so that a painter may leave out
    // what lies there: a canvas that paints only part of a window says so.
    virtual bool shows(const plat::Rect&) const { return true; }

    // A group for one window: tests and tools find windows by these attributes.
    virtual void beginWindow(uint16_t handle, std::string_view kind, std::string_view caption) = 0;
    virtual void beginGroup(std::string_view cssClass) = 0;
    virtual void endGroup() = 0;
    // Drawing between these two is cut to the rectangle; coordinates stay the screen's.
    virtual void beginClip(const plat::Rect& rect) = 0;
    virtual void endClip() = 0;
};

} // namespace picture
