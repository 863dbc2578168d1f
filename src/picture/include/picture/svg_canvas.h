// A drawing surface that writes SVG. Everything is drawn as GDI did it: filled rectangles and
// polygons on whole pixels, and text. Strings come in as Windows-1252 and go out as UTF-8,
// escaped for XML, so that any caption a program chose makes a well-formed document.
#pragma once

#include "picture/canvas.h"

#include <string>
#include <string_view>

namespace picture {

class SvgCanvas final : public Canvas {
  public:
    SvgCanvas(int width, int height);

    void fill(const plat::Rect& rect, Colour colour, double opacity) override;
    void frame(const plat::Rect& rect, int thickness, Colour colour) override;
    void polygon(std::span<const Point> points, Colour colour) override;
    void disc(Point centre, int radius, Colour colour) override;
    void text(Point baseline, std::string_view cp1252, const TextStyle& style) override;
    // One <rect> for each run of equal pixels in a row.
    void image(const plat::IconImage& icon, const plat::Rect& at) override;

    // A window is a <g class="window"> with its handle and kind, titled with its caption.
    void beginWindow(uint16_t handle, std::string_view kind, std::string_view caption) override;
    void beginGroup(std::string_view cssClass) override;
    void endGroup() override;
    // A nested <svg> that hides what overflows it, its viewBox keeping the screen's coordinates.
    void beginClip(const plat::Rect& rect) override;
    void endClip() override;

    // The whole document; the canvas is spent.
    std::string finish();

  private:
    std::string out_;
};

// Appends cp1252 as UTF-8 text fit for XML content and attribute values: markup characters are
// escaped, control characters and the unassigned code points are left out.
void appendXmlText(std::string& out, std::string_view cp1252);

} // namespace picture
