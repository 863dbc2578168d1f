/*
 * Draws a window's look through cairo into a pixmap on the server and copies parts of it onto the
 * window with plain X requests. Callers give screen coordinates throughout: paint cuts the damage
 * to the held area and draws with that area's corner as the origin, and copyTo shifts the same
 * kind of rectangles into pixmap and window coordinates. Copies show what the last paint left, so
 * a changed look must be painted before it is copied.
 */
#include "frame_pixmap.h"

#include "picture/cairo_canvas.h"
#include "picture/child_windows.h"
#include "picture/draw.h"
#include "picture/palette.h"
#include "picture/rects.h"

#include <cairo-xcb.h>

namespace x11 {

FramePixmap::FramePixmap(Connection& x, const plat::Rect& area) : x_(x), area_(area)
{
    const int width = area.right - area.left, height = area.bottom - area.top;
    pixmap_ = xcb_generate_id(x.xcb());
    xcb_create_pixmap(x.xcb(), x.screen()->root_depth, pixmap_, x.root(), uint16_t(width),
                      uint16_t(height));
    surface_ = cairo_xcb_surface_create(x.xcb(), pixmap_, x.visual(), width, height);
    icons_.emplace(surface_);
}

FramePixmap::~FramePixmap()
{
    // The icons were made from the surface and the surface draws on the pixmap, so they go in that
    // order.
    icons_.reset();
    cairo_surface_destroy(surface_);
    if (!x_.broken()) xcb_free_pixmap(x_.xcb(), pixmap_);
}

void FramePixmap::paint(const plat::WindowView& view, std::optional<std::size_t> litMenuTitle,
                        const std::vector<plat::Rect>& damage)
{
    std::vector<plat::Rect> held;
    for (const plat::Rect& rect : damage)
        if (const plat::Rect part = picture::intersection(rect, area_); !picture::isEmpty(part))
            held.push_back(part);
    // Damage that lies wholly outside the held area costs no cairo context and no request.
    if (held.empty()) return;
    cairo_t* context = cairo_create(surface_);
    {
        // The inner block ends the canvas before the context it draws with is destroyed.
        picture::CairoCanvas canvas(context, {area_.left, area_.top}, &*icons_);
        canvas.paintOnly(held);
        icons_->beginPainting();
        // An icon's cell is the desktop around the icon and its title.
        if (view.state == plat::ShowState::Minimized) canvas.fill(area_, picture::kDesktop, 1.0);
        picture::drawWindowView(canvas, view);
        if (litMenuTitle) picture::drawLitMenuTitle(canvas, view, *litMenuTitle);
        icons_->endPainting(held);
    }
    cairo_destroy(context);
    // What cairo holds back goes to the server before the copies that follow it.
    cairo_surface_flush(surface_);
}

void FramePixmap::copyTo(xcb_window_t window, const plat::Rect& bounds, xcb_gcontext_t gc,
                         const std::vector<plat::Rect>& rects)
{
    for (const plat::Rect& rect : rects) {
        const plat::Rect part = picture::intersection(rect, area_);
        if (picture::isEmpty(part)) continue;
        // With area_ starting at 0 and the window at left -50, a part starting at 10 is read at x
        // 10 and written at x 60.
        xcb_copy_area(x_.xcb(), pixmap_, window, gc, int16_t(part.left - area_.left),
                      int16_t(part.top - area_.top), int16_t(part.left - bounds.left),
                      int16_t(part.top - bounds.top), uint16_t(part.right - part.left),
                      uint16_t(part.bottom - part.top));
    }
}

} // namespace x11
