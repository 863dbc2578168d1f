// The icons drawn on one surface, each turned once into a cairo surface similar to it (on an X
// display a picture on the server), so that drawing an icon is one operation however many
// pixels it has. An icon is known by its pixels, as the views carry no identity: an icon drawn
// again is found by them. Each is kept while it is shown: an icon whose place was painted again
// without it is let go.
#pragma once

#include "views.h"

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>

namespace picture {

class IconSurfaces {
  public:
    // target: the surface the icons are drawn on, which the surfaces of the icons are made
    // similar to; the caller keeps it while this lives.
    explicit IconSurfaces(cairo_surface_t* target);

    // The surface of the icon, made now if it is new, drawn at `at` in the painting under way.
    cairo_surface_t* surfaceOf(const plat::IconImage& icon, const plat::Rect& at);
    // A painting begins: the icons it draws are the ones shown from now on where it paints.
    void beginPainting();
    // The painting of those rectangles is done: an icon last drawn inside them that it did not
    // draw again is not shown any more, and goes.
    void endPainting(std::span<const plat::Rect> painted);
    std::size_t size() const { return icons_.size(); }

  private:
    using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
    struct Entry {
        plat::IconImage icon;
        Surface surface;
        plat::Rect at;         // where it was last drawn
        uint64_t painting = 0; // the painting that drew it last
    };

    cairo_surface_t* target_;
    std::unordered_multimap<uint64_t, Entry> icons_; // by the hash of their pixels
    uint64_t painting_ = 0;
};

} // namespace picture
