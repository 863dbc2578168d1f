/*
 * Turns a PNG file or a block of pixels into a 32 x 32 icon whose pixels are fully opaque or
 * clear. readPngIcon has cairo decode the file, paints it on an ARGB32 surface, copies that out
 * row by row through unpremultiplied, and passes the result to iconFromPixels, which scales it and
 * cuts the alpha to two values.
 */
#include "icon_image.h"

#include <cairo.h>

#include <memory>

namespace plat {
namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// Cairo keeps its pixels premultiplied by their alpha; an icon's opaque pixel wants its own colour.
uint32_t unpremultiplied(uint32_t pixel)
{
    const uint32_t alpha = pixel >> 24;
    if (alpha == 0) return 0;
    // 0x80400000 has alpha 128 and red 64: 64 * 255 / 128 is 127, so the pixel becomes 0x807F0000.
    // The cap keeps a channel larger than its alpha from spilling into the next one.
    const auto channel = [&](int shift) {
        const uint32_t value = ((pixel >> shift) & 0xFF) * 255 / alpha;
        return (value > 255 ? 255 : value) << shift;
    };
    return (alpha << 24) | channel(16) | channel(8) | channel(0);
}

} // namespace

IconImage iconFromPixels(const uint32_t* pixels, int width, int height)
{
    IconImage icon{kIconSide, kIconSide, std::vector<uint32_t>(kIconSide * kIconSide)};
    for (int y = 0; y < kIconSide; ++y)
        for (int x = 0; x < kIconSide; ++x) {
            // From a width of 48, column 31 reads 31 * 48 / 32 = 46. The products are 64-bit, so a
            // large image cannot overflow them.
            const uint32_t pixel =
                pixels[(int64_t(y) * height / kIconSide) * width + int64_t(x) * width / kIconSide];
            icon.pixels[y * kIconSide + x] = (pixel >> 24) >= 0x80 ? (pixel | 0xFF000000) : 0;
        }
    return icon;
}

std::optional<IconImage> readPngIcon(const std::filesystem::path& file)
{
    Surface png(cairo_image_surface_create_from_png(file.c_str()), cairo_surface_destroy);
    if (cairo_surface_status(png.get()) != CAIRO_STATUS_SUCCESS) return std::nullopt;
    const int width = cairo_image_surface_get_width(png.get());
    const int height = cairo_image_surface_get_height(png.get());
    if (width <= 0 || height <= 0) return std::nullopt;
    // A PNG may come as RGB24 or as a mask alone: painted on ARGB32, every one reads the same way.
    Surface argb(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height),
                 cairo_surface_destroy);
    if (cairo_surface_status(argb.get()) != CAIRO_STATUS_SUCCESS) return std::nullopt;
    cairo_t* cr = cairo_create(argb.get());
    cairo_set_source_surface(cr, png.get(), 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    // Cairo must finish its pending drawing before the pixels are read directly.
    cairo_surface_flush(argb.get());
    const unsigned char* data = cairo_image_surface_get_data(argb.get());
    const int stride = cairo_image_surface_get_stride(argb.get());
    std::vector<uint32_t> pixels(std::size_t(width) * std::size_t(height));
    for (int y = 0; y < height; ++y) {
        // The stride counts bytes, so the row is found before the cast.
        const auto* row = reinterpret_cast<const uint32_t*>(data + std::size_t(y) * stride);
        for (int x = 0; x < width; ++x)
            pixels[std::size_t(y) * width + x] = unpremultiplied(row[x]);
    }
    return iconFromPixels(pixels.data(), width, height);
}

} // namespace plat
