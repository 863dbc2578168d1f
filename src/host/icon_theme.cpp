/*
 * Turns a desktop entry file into a 32 x 32 icon. The entry's Icon key gives a name or a path,
 * which is looked up among the PNG files of the hicolor theme and then the pixmaps folder, and
 * cairo loads and scales what is found. Each step that comes up empty ends in nullopt, so a caller
 * needs a picture of its own to fall back on.
 */
#include "icon_theme.h"

#include <cairo.h>

#include <array>
#include <fstream>
#include <string>

namespace host {

namespace {

namespace fs = std::filesystem;

// The Icon key of the [Desktop Entry] group; empty when there is none.
std::string iconKey(const fs::path& entry)
{
    std::ifstream in(entry);
    std::string line;
    bool inEntry = false;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Every group heading sets the flag anew, so an Icon key in a later group, such as that of
        // an action, is not taken for the entry's own.
        if (!line.empty() && line.front() == '[') inEntry = line == "[Desktop Entry]";
        if (inEntry && line.rfind("Icon=", 0) == 0) return line.substr(5);
    }
    return "";
}

// The sizes of the theme's folders, nearest 32 first.
constexpr std::array<const char*, 9> kSizes = {"32x32", "48x48", "24x24",   "64x64",  "22x22",
                                               "16x16", "96x96", "128x128", "256x256"};

// An absolute path is used as it stands or not at all. The error code overload keeps
// is_regular_file from throwing, so a path that cannot be examined counts as missing.
std::optional<fs::path> findIcon(const std::string& name)
{
    std::error_code code;
    if (name.empty()) return std::nullopt;
    if (name.front() == '/')
        return fs::is_regular_file(name, code) ? std::optional(fs::path(name)) : std::nullopt;
    // The first size that exists wins, which makes the order of kSizes the order of preference.
    for (const char* size : kSizes) {
        fs::path candidate = fs::path("/usr/share/icons/hicolor") / size / "apps" / (name + ".png");
        if (fs::is_regular_file(candidate, code)) return candidate;
    }
    fs::path pixmap = fs::path("/usr/share/pixmaps") / (name + ".png");
    if (fs::is_regular_file(pixmap, code)) return pixmap;
    return std::nullopt;
}

// A PNG as 32 x 32 pixels, scaled by cairo; nullopt when it cannot be read.
std::optional<plat::IconImage> loadPng(const fs::path& file)
{
    // An absolute Icon path can name another format, which ends here.
    if (file.extension() != ".png") return std::nullopt;
    cairo_surface_t* source = cairo_image_surface_create_from_png(file.c_str());
    // On failure cairo returns a surface in an error state and not null, so the status has to be
    // asked and the surface destroyed all the same.
    if (cairo_surface_status(source) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(source);
        return std::nullopt;
    }
    const int size = 32;
    cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(target);
    int width = cairo_image_surface_get_width(source),
        height = cairo_image_surface_get_height(source);
    // Each axis has its own factor, so a 64 x 32 picture is scaled by 0.5 and 1 and fills the
    // square without keeping its proportions. The test avoids a division by zero.
    if (width > 0 && height > 0) cairo_scale(cr, double(size) / width, double(size) / height);
    cairo_set_source_surface(cr, source, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    // Cairo requires a flush before the pixels are read directly.
    cairo_surface_flush(target);
    plat::IconImage icon{size, size, std::vector<uint32_t>(std::size_t(size * size))};
    const unsigned char* data = cairo_image_surface_get_data(target);
    // Rows lie stride bytes apart, which cairo chooses and which may be more than the width times
    // four.
    const int stride = cairo_image_surface_get_stride(target);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // cairo keeps premultiplied alpha; the views keep it straight.
            uint32_t pixel = reinterpret_cast<const uint32_t*>(data + y * stride)[x];
            uint32_t alpha = pixel >> 24;
            // A channel of 64 under alpha 128 becomes 64 * 255 / 128 = 127. Alpha 0 gives 0
            // without dividing, and the cap keeps the result within its eight bits.
            auto unpremultiply = [alpha](uint32_t channel) {
                return alpha ? std::min<uint32_t>(255, channel * 255 / alpha) : 0;
            };
            icon.pixels[std::size_t(y * size + x)] =
                (alpha << 24) | (unpremultiply((pixel >> 16) & 0xFF) << 16) |
                (unpremultiply((pixel >> 8) & 0xFF) << 8) | unpremultiply(pixel & 0xFF);
        }
    cairo_surface_destroy(target);
    cairo_surface_destroy(source);
    return icon;
}

} // namespace

std::optional<plat::IconImage> desktopEntryIcon(const fs::path& entry)
{
    if (entry.extension() != ".desktop") return std::nullopt;
    std::optional<fs::path> file = findIcon(iconKey(entry));
    return file ? loadPng(*file) : std::nullopt;
}

} // namespace host
