// What the display keeps of a frame's look: a pixmap of the frame's size on the server, painted
// only where the window's look changed and copied onto the window wherever the window needs it.
// A window that another one uncovers is answered by a copy, not painted again, and a change
// costs what changed, however much else the window shows. The icons it draws are kept with it,
// each made once into a picture on the server.
#pragma once

#include "connection.h"

#include "picture/canvas.h"
#include "picture/icon_surfaces.h"

#include "views.h"

#include <cairo.h>

#include <optional>
#include <vector>

namespace x11 {

class FramePixmap {
  public:
    // bounds: where the frame stands on the screen; the pixmap has its size.
    FramePixmap(Connection& x, const plat::Rect& bounds);
    ~FramePixmap();
    FramePixmap(const FramePixmap&) = delete;
    FramePixmap& operator=(const FramePixmap&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    // The frame moved without changing its size: screen coordinates land elsewhere in it.
    void moveTo(const plat::Rect& bounds) { origin_ = {bounds.left, bounds.top}; }

    // Paints the view, with its lit menu title if any, inside those rectangles of the screen.
    void paint(const plat::WindowView& view, std::optional<std::size_t> litMenuTitle,
               const std::vector<plat::Rect>& damage);
    // Copies those rectangles of the screen from the pixmap onto the window.
    void copyTo(xcb_window_t window, xcb_gcontext_t gc, const std::vector<plat::Rect>& rects);
    // Copies a rectangle of the window's own coordinates, as an exposure gives it.
    void copyTo(xcb_window_t window, xcb_gcontext_t gc, int x, int y, int width, int height);
    std::size_t icons() const { return icons_ ? icons_->size() : 0; }

  private:
    Connection& x_;
    xcb_pixmap_t pixmap_ = 0;
    cairo_surface_t* surface_ = nullptr;
    std::optional<picture::IconSurfaces> icons_;
    int width_ = 1;
    int height_ = 1;
    picture::Point origin_;
};

} // namespace x11
