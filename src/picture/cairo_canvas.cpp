/*
 * Draws rectangles, icons, discs and text on a cairo context that it is given. The constructor
 * saves the context's state and shifts it by the origin, and the destructor puts the state back.
 * paintOnly limits drawing to a list of rectangles, and shows tests against that same list. All
 * clips live on cairo's stack of saved states, so each beginClip needs its endClip before
 * paintOnly is called again or the canvas is destroyed.
 */
#include "picture/cairo_canvas.h"

#include "picture/cp1252.h"
#include "picture/rects.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace picture {
namespace {

// Only adds to the current path, so several rectangles can be gathered before one clip or fill
// uses them.
void addRectangle(cairo_t* cr, const plat::Rect& rect)
{
    cairo_rectangle(cr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
}

// Measures with the font and size set on the context at that moment, so both must be chosen first.
// The advance counts trailing spaces, which the inked width would leave out.
double advanceOf(cairo_t* cr, const std::string& utf8)
{
    cairo_text_extents_t extents;
    cairo_text_extents(cr, utf8.c_str(), &extents);
    return extents.x_advance;
}

} // namespace

CairoCanvas::CairoCanvas(cairo_t* context, Point origin, IconSurfaces* icons)
    : cr_(context), icons_(icons)
{
    cairo_save(cr_);
    // With an origin of (100, 50), the point (100, 50) is drawn where the context had (0, 0).
    cairo_translate(cr_, -origin.x, -origin.y);
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_NONE);
}

CairoCanvas::~CairoCanvas()
{
    // The state saved by paintOnly lies above the constructor's, so it is popped first.
    if (clipped_) cairo_restore(cr_);
    cairo_restore(cr_);
}

void CairoCanvas::paintOnly(std::vector<plat::Rect> rects)
{
    // A cairo clip can only shrink, so the previous one is dropped before the new one is set;
    // otherwise a second call would paint only where both lists overlap.
    if (clipped_) cairo_restore(cr_);
    cairo_save(cr_);
    clipped_ = true;
    for (const plat::Rect& rect : rects) addRectangle(cr_, rect);
    // An empty list clips everything away, and shows then answers false for any rectangle.
    cairo_clip(cr_);
    painted_ = std::move(rects);
}

// Rectangles that merely touch do not overlap: one that ends at 10 and one that starts at 10 share
// no pixel. Clips from beginClip are not considered.
bool CairoCanvas::shows(const plat::Rect& rect) const
{
    if (!clipped_) return true;
    return std::any_of(painted_.begin(), painted_.end(), [&rect](const plat::Rect& painted) {
        return rect.left < painted.right && painted.left < rect.right &&
               rect.top < painted.bottom && painted.top < rect.bottom;
    });
}

void CairoCanvas::image(const plat::IconImage& icon, const plat::Rect& at)
{
    // The sizes are divisors below, and the pixel count must match them. The product is taken in
    // size_t so that it does not overflow an int.
    if (isEmpty(at) || icon.width <= 0 || icon.height <= 0 ||
        icon.pixels.size() != std::size_t(icon.width) * std::size_t(icon.height))
        return;
    // Serves when the canvas has no shared icons_, and lives until the end of the call, past the
    // fill that reads its surface.
    IconSurfaces own(cairo_get_target(cr_));
    cairo_surface_t* surface = (icons_ ? *icons_ : own).surfaceOf(icon, at);
    cairo_save(cr_);
    // The path is laid before the scaling, because cairo fixes its points as they are added; only
    // the source image is then stretched. A 32 pixel icon in a 16 pixel place gets a scale of 0.5.
    addRectangle(cr_, at);
    cairo_translate(cr_, at.left, at.top);
    cairo_scale(cr_, double(widthOf(at)) / icon.width, double(heightOf(at)) / icon.height);
    cairo_set_source_surface(cr_, surface, 0, 0);
    // Each pixel of the icon a solid square, as GDI stretched it.
    cairo_pattern_set_filter(cairo_get_source(cr_), CAIRO_FILTER_NEAREST);
    cairo_fill(cr_);
    cairo_restore(cr_);
}

void CairoCanvas::setColour(Colour colour, double opacity)
{
    // Red is in bits 16 to 23, green in 8 to 15 and blue in 0 to 7: 0xFF8000 gives 1.0, about 0.5
    // and 0.
    const auto channel = [&](int shift) { return ((colour.rgb >> shift) & 0xFF) / 255.0; };
    cairo_set_source_rgba(cr_, channel(16), channel(8), channel(0), opacity);
}

void CairoCanvas::fill(const plat::Rect& rect, Colour colour, double opacity)
{
    if (isEmpty(rect)) return;
    addRectangle(cr_, rect);
    setColour(colour, opacity);
    cairo_fill(cr_);
}

void CairoCanvas::frame(const plat::Rect& rect, int thickness, Colour colour)
{
    if (isEmpty(rect)) return;
    // Edges that meet or cross leave no hole, so a frame of thickness 1 on a rectangle 2 wide is
    // filled solid.
    if (widthOf(rect) <= 2 * thickness || heightOf(rect) <= 2 * thickness) {
        fill(rect, colour, 1.0);
        return;
    }
    addRectangle(cr_, rect);
    addRectangle(cr_, inset(rect, thickness));
    setColour(colour);
    // Under the even-odd rule the inner rectangle, covered twice, stays unpainted. The winding
    // rule is set again for the fills that follow.
    cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_fill(cr_);
    cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_WINDING);
}

void CairoCanvas::polygon(std::span<const Point> points, Colour colour)
{
    if (points.empty()) return;
    cairo_move_to(cr_, points.front().x, points.front().y);
    for (const Point& point : points.subspan(1)) cairo_line_to(cr_, point.x, point.y);
    cairo_close_path(cr_);
    setColour(colour);
    cairo_fill(cr_);
}

// Discs keep cairo's antialiasing, as the picture's circles do, so that a small one looks round.
void CairoCanvas::disc(Point centre, int radius, Colour colour)
{
    if (radius <= 0) return;
    cairo_save(cr_);
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_DEFAULT);
    cairo_arc(cr_, centre.x, centre.y, radius, 0, 2 * M_PI);
    setColour(colour);
    cairo_fill(cr_);
    cairo_restore(cr_);
}

void CairoCanvas::text(Point baseline, std::string_view cp1252, const TextStyle& style)
{
    const std::string utf8 = utf8Of(cp1252);
    if (utf8.empty()) return;
    // The regular face (the icon title font) is Nimbus Sans, whose widths the machine measures
    // by; fontconfig falls back on the sans serif where it is missing.
    cairo_select_font_face(cr_, style.bold ? "sans-serif" : "Nimbus Sans", CAIRO_FONT_SLANT_NORMAL,
                           style.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr_, style.size);
    // cairo_show_text starts at the current point, so anchoring is worked out here. For a middle
    // anchor at 100 and a width of 31, the start is 84.5, rounded to 85.
    const double width = advanceOf(cr_, utf8);
    const double shift = style.anchor == Anchor::Middle ? width / 2
                         : style.anchor == Anchor::End  ? width
                                                        : 0;
    const double left = std::round(baseline.x - shift);
    setColour(style.colour);
    cairo_move_to(cr_, left, baseline.y);
    cairo_show_text(cr_, utf8.c_str());

    // The underline is a byte index into the cp1252 text, not into the UTF-8, where a character
    // may take several bytes. The pieces are therefore cut first and converted afterwards. A
    // negative index means no underline.
    const size_t marked = static_cast<size_t>(style.underline);
    if (style.underline < 0 || marked >= cp1252.size()) return;
    const double start = left + advanceOf(cr_, utf8Of(cp1252.substr(0, marked)));
    const double end = start + advanceOf(cr_, utf8Of(cp1252.substr(marked, 1)));
    fill({static_cast<int>(std::lround(start)), baseline.y + 1, static_cast<int>(std::lround(end)),
          baseline.y + 2},
         style.colour, 1.0);
}

void CairoCanvas::beginWindow(uint16_t, std::string_view, std::string_view) {}

void CairoCanvas::beginGroup(std::string_view) {}

void CairoCanvas::endGroup() {}

void CairoCanvas::beginClip(const plat::Rect& rect)
{
    cairo_save(cr_);
    // An inverted rectangle becomes one of zero size; cairo would take a negative width as an area
    // on the other side.
    addRectangle(cr_, {rect.left, rect.top, std::max(rect.left, rect.right),
                       std::max(rect.top, rect.bottom)});
    cairo_clip(cr_);
}

void CairoCanvas::endClip()
{
    cairo_restore(cr_);
}

void releaseFontCaches()
{
    // Cairo lets go of its cached fonts before fontconfig shuts down. No cairo object may still be
    // in use when this is called.
    cairo_debug_reset_static_data();
    FcFini();
}

} // namespace picture
