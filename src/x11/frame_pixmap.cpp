#include "frame_pixmap.h"

#include "picture/cairo_canvas.h"
#include "picture/child_windows.h"
#include "picture/draw.h"
#include "picture/palette.h"

#include <cairo-xcb.h>

#include <algorithm>

namespace x11 {

FramePixmap::FramePixmap(Connection& x, const plat::Rect& bounds)
    : x_(x), width_(std::max(1, bounds.right - bounds.left)),
      height_(std::max(1, bounds.bottom - bounds.top)), origin_{bounds.left, bounds.top}
{
    pixmap_ = xcb_generate_id(x.xcb());
    xcb_create_pixmap(x.xcb(), x.screen()->root_depth, pixmap_, x.root(), uint16_t(width_),
                      uint16_t(height_));
    surface_ = cairo_xcb_surface_create(x.xcb(), pixmap_, x.visual(), width_, height_);
    icons_.emplace(surface_);
}

FramePixmap::~FramePixmap()
{
    icons_.reset();
    cairo_surface_destroy(surface_);
    if (!x_.broken()) xcb_free_pixmap(x_.xcb(), pixmap_);
}

void FramePixmap::paint(const plat::WindowView& view, std::optional<std::size_t> litMenuTitle,
                        const std::vector<plat::Rect>& damage)
{
    if (damage.empty()) return;
    cairo_t* context = cairo_create(surface_);
    {
        picture::CairoCanvas canvas(context, origin_, &*icons_);
        canvas.paintOnly(damage);
        icons_->beginPainting();
        if (view.state == plat::ShowState::Minimized)
            canvas.fill({origin_.x, origin_.y, origin_.x + width_, origin_.y + height_},
                        picture::kDesktop, 1.0);
        picture::drawWindowView(canvas, view);
        if (litMenuTitle) picture::drawLitMenuTitle(canvas, view, *litMenuTitle);
        icons_->endPainting(damage);
    }
    cairo_destroy(context);
    // What cairo holds back goes to the server before the copies that follow it.
    cairo_surface_flush(surface_);
}

void FramePixmap::copyTo(xcb_window_t window, xcb_gcontext_t gc,
                         const std::vector<plat::Rect>& rects)
{
    for (const plat::Rect& rect : rects)
        copyTo(window, gc, rect.left - origin_.x, rect.top - origin_.y, rect.right - rect.left,
               rect.bottom - rect.top);
}

void FramePixmap::copyTo(xcb_window_t window, xcb_gcontext_t gc, int x, int y, int width,
                         int height)
{
    const int left = std::max(0, x), top = std::max(0, y);
    const int right = std::min(width_, x + width), bottom = std::min(height_, y + height);
    if (right <= left || bottom <= top) return;
    xcb_copy_area(x_.xcb(), pixmap_, window, gc, int16_t(left), int16_t(top), int16_t(left),
                  int16_t(top), uint16_t(right - left), uint16_t(bottom - top));
}

} // namespace x11
