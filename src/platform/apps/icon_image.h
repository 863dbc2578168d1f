// Host images made into the machine's icons: 32 x 32 pixels, each either opaque or clear, as a
// Windows 3.1 icon's mask allows.
#pragma once

#include "views.h"

#include <cstdint>
#include <filesystem>
#include <optional>

namespace plat {

constexpr int kIconSide = 32;

// An image of width x height pixels, 0xAARRGGBB not premultiplied, row by row from the top, scaled
// to kIconSide x kIconSide by taking the nearest pixel; a pixel at least half opaque becomes
// opaque, any other clear.
IconImage iconFromPixels(const uint32_t* pixels, int width, int height);

// The PNG file as an icon; nullopt when it cannot be read as one.
std::optional<IconImage> readPngIcon(const std::filesystem::path& file);

} // namespace plat
