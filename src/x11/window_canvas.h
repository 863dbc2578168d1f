// A canvas over one X window while it lives: the cairo surface and context are made for the
// window's size, and when the canvas goes the painting is sent on to the server.
#pragma once

#include "connection.h"

#include "picture/cairo_canvas.h"

#include <cairo.h>

#include <optional>

namespace x11 {

class WindowCanvas {
  public:
    // bounds: where the window stands on the screen, so that screen coordinates draw into it.
    WindowCanvas(const Connection& x, xcb_window_t window, const plat::Rect& bounds);
    ~WindowCanvas();
    WindowCanvas(const WindowCanvas&) = delete;
    WindowCanvas& operator=(const WindowCanvas&) = delete;

    picture::Canvas& canvas() { return *canvas_; }

  private:
    cairo_surface_t* surface_ = nullptr;
    cairo_t* context_ = nullptr;
    std::optional<picture::CairoCanvas> canvas_;
};

// cairo keeps what it learned of a connection until it is told that the connection goes: a
// later connection of this process at the same address would be taken for this one.
void forgetCairoDevice(const Connection& x);

} // namespace x11
