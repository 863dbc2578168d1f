/*
 * Keeps one converted cairo surface for each distinct icon, looked up by hash and confirmed by
 * comparing the whole icon. A repaint calls beginPainting, then surfaceOf for the icons it draws,
 * then endPainting with the rectangles it painted. The counter painting_ links the three: entries
 * stamped with the current count stay, and older ones go if their last place was painted over.
 */
#include "picture/icon_surfaces.h"

#include <algorithm>
#include <cstring>

namespace picture {
namespace {

uint64_t hashOf(const plat::IconImage& icon)
{
    // FNV-1a over the size and the pixels.
    uint64_t hash = 0xcbf29ce484222325ULL;
    const auto mix = [&hash](uint32_t word) {
        for (int shift = 0; shift < 32; shift += 8) {
            hash ^= (word >> shift) & 0xFF;
            hash *= 0x100000001b3ULL;
        }
    };
    // The size is mixed in because a 2 by 8 and a 4 by 4 icon can hold the same run of pixels.
    mix(uint32_t(icon.width));
    mix(uint32_t(icon.height));
    for (uint32_t pixel : icon.pixels) mix(pixel);
    return hash;
}

// cairo keeps its pixels premultiplied by their alpha; an icon's pixel holds its own colour.
uint32_t premultiplied(uint32_t pixel)
{
    const uint32_t alpha = pixel >> 24;
    const auto channel = [&](int shift) {
        // The division rounds down: a channel of 200 at alpha 128 gives 25600 / 255 = 100.
        return (((pixel >> shift) & 0xFF) * alpha / 255) << shift;
    };
    return (alpha << 24) | channel(16) | channel(8) | channel(0);
}

bool inside(const plat::Rect& inner, const plat::Rect& outer)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

} // namespace

IconSurfaces::IconSurfaces(cairo_surface_t* target) : target_(target) {}

// Reads width times height pixels without checking the count, so the icon must satisfy hasPixels.
// The returned surface stays owned by the cache and is valid until endPainting drops its entry.
cairo_surface_t* IconSurfaces::surfaceOf(const plat::IconImage& icon, const plat::Rect& at)
{
    const uint64_t hash = hashOf(icon);
    auto [first, last] = icons_.equal_range(hash);
    auto found =
        std::find_if(first, last, [&icon](const auto& entry) { return entry.second.icon == icon; });
    if (found == last) {
        Surface image(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, icon.width, icon.height),
                      cairo_surface_destroy);
        unsigned char* data = cairo_image_surface_get_data(image.get());
        const int stride = cairo_image_surface_get_stride(image.get());
        for (int y = 0; y < icon.height; ++y) {
            // The stride is in bytes and may exceed four times the width, so the row is found
            // before the cast to pixels.
            auto* row = reinterpret_cast<uint32_t*>(data + std::size_t(y) * stride);
            for (int x = 0; x < icon.width; ++x)
                row[x] = premultiplied(icon.pixels[std::size_t(y) * icon.width + x]);
        }
        // Cairo has to be told that its pixels were written directly before the image serves as a
        // source.
        cairo_surface_mark_dirty(image.get());
        // Made once on the surface's own side (the server, on a display), drawn from there on.
        Surface similar(cairo_surface_create_similar(target_, CAIRO_CONTENT_COLOR_ALPHA, icon.width,
                                                     icon.height),
                        cairo_surface_destroy);
        cairo_t* cr = cairo_create(similar.get());
        // SOURCE copies colour and alpha as they are instead of blending them with the new
        // surface.
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_surface(cr, image.get(), 0, 0);
        cairo_paint(cr);
        cairo_destroy(cr);
        found = icons_.emplace(hash, Entry{icon, std::move(similar), at, painting_});
    }
    // Set on a hit as well, since endPainting judges the entry by these two values.
    found->second.at = at;
    found->second.painting = painting_;
    return found->second.surface.get();
}

void IconSurfaces::beginPainting()
{
    ++painting_;
}

void IconSurfaces::endPainting(std::span<const plat::Rect> painted)
{
    std::erase_if(icons_, [&](const auto& entry) {
        const Entry& icon = entry.second;
        // An icon last drawn at 10,10 to 42,42 goes when 0,0 to 100,100 was painted without it,
        // but stays when only 0,0 to 40,40 was, as it may still show in part. An empty list of
        // rectangles removes nothing.
        return icon.painting != painting_ &&
               std::any_of(painted.begin(), painted.end(),
                           [&icon](const plat::Rect& rect) { return inside(icon.at, rect); });
    });
}

} // namespace picture
