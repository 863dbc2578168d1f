// What the display keeps of a frame's look: a pixmap on the server of the part of the frame that
// lies on the screen, painted only where the window's look changed and copied onto the window
// wherever the window needs it. A window that another one uncovers is answered by a copy, not
// painted again, and a change costs what changed, however much else the window shows. The
// pixmap is never larger than the screen, however large a client makes its window. The icons it
// draws are kept with it, each made once into a picture on the server.
#pragma once

#include "connection.h"

#include "picture/icon_surfaces.h"

#include "views.h"

#include <cairo.h>

#include <optional>
#include <vector>

namespace x11 {

class FramePixmap {
  public:
    // area: the part of the screen it holds, which must not be empty.
    FramePixmap(Connection& x, const plat::Rect& area);
    ~FramePixmap();
    FramePixmap(const FramePixmap&) = delete;
    FramePixmap& operator=(const FramePixmap&) = delete;

    const plat::Rect& area() const { return area_; }

    // Paints the view, with its lit menu title if any, inside those rectangles of the screen.
    void paint(const plat::WindowView& view, std::optional<std::size_t> litMenuTitle,
               const std::vector<plat::Rect>& damage);
    // Copies those rectangles of the screen, where it holds them, onto the window, which stands
    // at `bounds` on the screen.
    void copyTo(xcb_window_t window, const plat::Rect& bounds, xcb_gcontext_t gc,
                const std::vector<plat::Rect>& rects);

  private:
    Connection& x_;
    plat::Rect area_;
    xcb_pixmap_t pixmap_ = 0;
    cairo_surface_t* surface_ = nullptr;
    std::optional<picture::IconSurfaces> icons_;
};

} // namespace x11
