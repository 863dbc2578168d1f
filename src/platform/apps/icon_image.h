// Host images made into the machine's icons: 32 x 32 pixels, each either opaque or clear, as a
// Windows 3.1 icon's mask allows. An icon file (PNG, SVG, XPM, or any image gdk-pixbuf reads) is
// decoded at the size it is shown at: a vector image is drawn at that size, any other scaled to
// it, keeping its proportions.
#pragma once

#include "host_applications.h"
#include "views.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace plat {

constexpr int kIconSide = 32;
// A raster image wider or higher than this is no icon (a theme's largest are 512 pixels): its size
// is read from its header, and it is refused before it is decoded, as decoding it could take
// more memory than the machine has.
constexpr int kMostIconImageSide = 1024;

// An image of width x height pixels, 0xAARRGGBB not premultiplied, row by row from the top, scaled
// to kIconSide x kIconSide by taking the nearest pixel; a pixel at least half opaque becomes
// opaque, any other clear.
IconImage iconFromPixels(const uint32_t* pixels, int width, int height);

// The file as an icon of side x side pixels; no icon when it cannot be read as an image, and a
// refusal that names the file when it is too large to be an icon.
IconReading readIconFile(const std::filesystem::path& file, int side = kIconSide);

// The first of the files that can be read as an icon; the refusals of those before it are given
// with it.
IconReading readHostIcon(const std::vector<std::filesystem::path>& files, int side = kIconSide);

} // namespace plat
