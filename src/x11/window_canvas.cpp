#include "window_canvas.h"

#include <cairo-xcb.h>

#include <algorithm>

namespace x11 {

WindowCanvas::WindowCanvas(const Connection& x, xcb_window_t window, const plat::Rect& bounds)
    : surface_(cairo_xcb_surface_create(x.xcb(), window, x.visual(),
                                        std::max(1, bounds.right - bounds.left),
                                        std::max(1, bounds.bottom - bounds.top))),
      context_(cairo_create(surface_))
{
    canvas_.emplace(context_, picture::Point{bounds.left, bounds.top});
}

WindowCanvas::~WindowCanvas()
{
    canvas_.reset(); // it puts the context back as it was
    cairo_destroy(context_);
    cairo_surface_flush(surface_);
    cairo_surface_destroy(surface_);
}

void forgetCairoDevice(const Connection& x)
{
    // The small surface serves only to reach the device cairo shares among the connection's
    // surfaces.
    cairo_surface_t* surface = cairo_xcb_surface_create(x.xcb(), x.root(), x.visual(), 1, 1);
    if (cairo_device_t* device = cairo_surface_get_device(surface)) cairo_device_finish(device);
    cairo_surface_destroy(surface);
}

} // namespace x11
