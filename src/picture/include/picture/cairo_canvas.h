// A drawing surface over a cairo context: the screen's. Rectangles and polygons fall on whole
// pixels without antialiasing, as GDI drew them; text is cairo's bold sans at the style's size.
// Groups mean nothing to a screen and are left out.
#pragma once

#include "picture/canvas.h"

#include <cairo.h>

namespace picture {

class CairoCanvas final : public Canvas {
  public:
    // Draws on context, which the caller keeps; origin is the screen point that lands on the
    // surface's 0,0, so that one window can be drawn into a surface of its own. The context's
    // state is put back as it was when the canvas goes.
    CairoCanvas(cairo_t* context, Point origin);
    ~CairoCanvas() override;
    CairoCanvas(const CairoCanvas&) = delete;
    CairoCanvas& operator=(const CairoCanvas&) = delete;

    void fill(const plat::Rect& rect, Colour colour, double opacity) override;
    void frame(const plat::Rect& rect, int thickness, Colour colour) override;
    void polygon(std::span<const Point> points, Colour colour) override;
    void disc(Point centre, int radius, Colour colour) override;
    void text(Point baseline, std::string_view cp1252, const TextStyle& style) override;

    void beginWindow(uint16_t handle, std::string_view kind, std::string_view caption) override;
    void beginGroup(std::string_view cssClass) override;
    void endGroup() override;
    void beginClip(const plat::Rect& rect) override;
    void endClip() override;

  private:
    void setColour(Colour colour, double opacity = 1.0);

    cairo_t* cr_;
};

// cairo and fontconfig keep every font they loaded for the life of the process. Called when no
// canvas is left and no more text will be drawn, this lets them go, so that a leak checker at
// the process's exit finds none.
void releaseFontCaches();

} // namespace picture
