#include "icon_image.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>
#include <memory>

namespace plat {
namespace {

struct PixbufUnref {
    void operator()(GdkPixbuf* pixbuf) const { g_object_unref(pixbuf); }
};
using Pixbuf = std::unique_ptr<GdkPixbuf, PixbufUnref>;

uint32_t masked(uint32_t pixel)
{
    return (pixel >> 24) >= 0x80 ? (pixel | 0xFF000000) : 0;
}

// The pixbuf (RGB or RGBA, not premultiplied) in the middle of an icon of side x side pixels.
IconImage iconOfPixbuf(GdkPixbuf* pixbuf, int side)
{
    IconImage icon{side, side, std::vector<uint32_t>(std::size_t(side) * side)};
    const int width = std::min(side, gdk_pixbuf_get_width(pixbuf));
    const int height = std::min(side, gdk_pixbuf_get_height(pixbuf));
    const int channels = gdk_pixbuf_get_n_channels(pixbuf);
    const bool alpha = gdk_pixbuf_get_has_alpha(pixbuf);
    const int stride = gdk_pixbuf_get_rowstride(pixbuf);
    const guchar* data = gdk_pixbuf_read_pixels(pixbuf);
    if (gdk_pixbuf_get_bits_per_sample(pixbuf) != 8 || channels < 3) return icon;
    const int left = (side - width) / 2, top = (side - height) / 2;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const guchar* p = data + std::size_t(y) * stride + std::size_t(x) * channels;
            const uint32_t a = alpha ? p[3] : 0xFF;
            icon.pixels[std::size_t(top + y) * side + left + x] =
                masked(a << 24 | uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2]);
        }
    return icon;
}

} // namespace

IconImage iconFromPixels(const uint32_t* pixels, int width, int height)
{
    IconImage icon{kIconSide, kIconSide, std::vector<uint32_t>(kIconSide * kIconSide)};
    for (int y = 0; y < kIconSide; ++y)
        for (int x = 0; x < kIconSide; ++x)
            icon.pixels[y * kIconSide + x] = masked(
                pixels[(int64_t(y) * height / kIconSide) * width + int64_t(x) * width / kIconSide]);
    return icon;
}

IconReading readIconFile(const std::filesystem::path& file, int side)
{
    int width = 0, height = 0;
    // The format and the size come from the file's header; nothing is decoded yet.
    GdkPixbufFormat* format = gdk_pixbuf_get_file_info(file.c_str(), &width, &height);
    if (!format) return {};
    if (!gdk_pixbuf_format_is_scalable(format) &&
        (width > kMostIconImageSide || height > kMostIconImageSide))
        return {std::nullopt, "the icon " + file.string() + " is " + std::to_string(width) + " x " +
                                  std::to_string(height) + " pixels, larger than the " +
                                  std::to_string(kMostIconImageSide) + " x " +
                                  std::to_string(kMostIconImageSide) +
                                  " an icon may be: it is left out"};
    GError* error = nullptr;
    Pixbuf pixbuf(gdk_pixbuf_new_from_file_at_scale(file.c_str(), side, side, TRUE, &error));
    if (error) g_error_free(error);
    if (!pixbuf) return {};
    return {iconOfPixbuf(pixbuf.get(), side), {}};
}

IconReading readHostIcon(const std::vector<std::filesystem::path>& files, int side)
{
    IconReading reading;
    for (const std::filesystem::path& file : files) {
        IconReading one = readIconFile(file, side);
        if (!one.refusal.empty())
            reading.refusal += (reading.refusal.empty() ? "" : "; ") + one.refusal;
        if (one.icon) {
            reading.icon = std::move(one.icon);
            break;
        }
    }
    return reading;
}

} // namespace plat
