// The binary forms the machine's loader reads: icon images (a bitmap header, the palette, the
// XOR image and the AND mask), the icon group directory, and the 16-bit dialog template. All
// little-endian, as on Windows 3.x.
#pragma once

#include "pixels.h"
#include "resource_script.h"

#include <cstdint>
#include <vector>

namespace rescomp {

using Bytes = std::vector<uint8_t>;

Bytes encodeIconImage(const PixelImage& image);

struct GroupMember {
    const PixelImage* image;
    uint32_t size; // of the encoded image
    uint16_t id;   // the RT_ICON resource that holds it
};

Bytes encodeIconGroup(const std::vector<GroupMember>& members);

Bytes encodeDialog(const DialogStatement& dialog);

} // namespace rescomp
