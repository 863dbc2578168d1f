// A drawing surface over a cairo context: the screen's. Rectangles and polygons fall on whole
// pixels without antialiasing, as GDI drew them; text is cairo's bold sans at the style's size.
// Groups mean nothing to a screen and are left out.
#pragma once

#include "picture/canvas.h"
#include "picture/icon_surfaces.h"

#include <cairo.h>

#include <vector>

namespace picture {

class CairoCanvas final : public Canvas {
  public:
    // Draws on context, which the caller keeps; origin is the screen point that lands on the
    // surface's 0,0, so that one window can be drawn into a surface of its own. The context's
    // state is put back as it was when the canvas goes. Icons are drawn from `icons` when it is
    // given (the caller keeps it), else each from an image of its own made when it is drawn.
    CairoCanvas(cairo_t* context, Point origin, IconSurfaces* icons = nullptr);
    ~CairoCanvas() override;
    CairoCanvas(const CairoCanvas&) = delete;
    CairoCanvas& operator=(const CairoCanvas&) = delete;

    void fill(const plat::Rect& rect, Colour colour, double opacity) override;
    void frame(const plat::Rect& rect, int thickness, Colour colour) override;
    void polygon(std::span<const Point> points, Colour colour) override;
    void disc(Point centre, int radius, Colour colour) override;
    void text(Point baseline, std::string_view cp1252, const TextStyle& style) override;
    void image(const plat::IconImage& icon, const plat::Rect& at) override;
    bool shows(const plat::Rect& rect) const override;

    // Only these rectangles of the screen are painted from now on: drawing is cut to them, and
    // what lies outside all of them is left out.
    void paintOnly(std::vector<plat::Rect> rects);
    void beginWindow(uint16_t handle, std::string_view kind, std::string_view caption) override;
    void beginGroup(std::string_view cssClass) override;
    void endGroup() override;
    void beginClip(const plat::Rect& rect) override;
    void endClip() override;

  private:
    void setColour(Colour colour, double opacity = 1.0);

    cairo_t* cr_;
    IconSurfaces* icons_;
    std::vector<plat::Rect> painted_; // empty: all of it
    bool clipped_ = false;
};

// cairo and fontconfig keep every font they loaded for the life of the process. Called when no
// canvas is left and no more text will be drawn, this lets them go, so that a leak checker at
// the process's exit finds none.
void releaseFontCaches();

} // namespace picture
