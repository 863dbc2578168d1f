#include "encode.h"

namespace rescomp {

namespace {

class ByteWriter {
  public:
    void byte(unsigned value) { bytes_.push_back(static_cast<uint8_t>(value)); }
    void word(unsigned value)
    {
        byte(value & 0xFF);
        byte((value >> 8) & 0xFF);
    }
    void dword(uint32_t value)
    {
        word(value & 0xFFFF);
        word(value >> 16);
    }
    void text(const std::string& value)
    {
        for (char c : value) byte(static_cast<uint8_t>(c));
        byte(0);
    }
    void append(const Bytes& more) { bytes_.insert(bytes_.end(), more.begin(), more.end()); }
    Bytes take() { return std::move(bytes_); }

  private:
    Bytes bytes_;
};

const int kBitmapHeaderSize = 40;

// Rows of a DIB are padded to whole 32-bit words and stored from the bottom row up.
int rowStride(int bitsPerPixel)
{
    return (kIconSize * bitsPerPixel + 31) / 32 * 4;
}

Bytes packRows(const PixelImage& image, int bitsPerPixel, unsigned (*bitsOf)(int pixel))
{
    int stride = rowStride(bitsPerPixel);
    Bytes rows(static_cast<size_t>(stride) * kIconSize, 0);
    int perByte = 8 / bitsPerPixel;
    for (int row = 0; row < kIconSize; ++row) {
        uint8_t* stored = rows.data() + static_cast<size_t>(kIconSize - 1 - row) * stride;
        for (int x = 0; x < kIconSize; ++x) {
            int shift = 8 - bitsPerPixel * (x % perByte + 1); // the leftmost pixel is the high bits
            stored[x / perByte] |= bitsOf(image.pixels[row * kIconSize + x]) << shift;
        }
    }
    return rows;
}

// A transparent pixel is drawn as colour 0 under an AND bit of 1, so the screen shows through.
unsigned colourBits(int pixel)
{
    return pixel == kTransparent ? 0 : static_cast<unsigned>(pixel);
}
unsigned maskBit(int pixel)
{
    return pixel == kTransparent ? 1 : 0;
}

void writeBitmapHeader(ByteWriter& out, int bitCount, uint32_t imageSize)
{
    out.dword(kBitmapHeaderSize);
    out.dword(kIconSize);
    out.dword(kIconSize * 2); // the XOR image and the AND mask, one above the other
    out.word(1);              // planes
    out.word(bitCount);
    out.dword(0); // no compression
    out.dword(imageSize);
    for (int unused = 0; unused < 4; ++unused) // resolution and colour counts: not used
        out.dword(0);
}

} // namespace

Bytes encodeIconImage(const PixelImage& image)
{
    Bytes colours = packRows(image, image.bitCount, colourBits);
    Bytes mask = packRows(image, 1, maskBit);
    ByteWriter out;
    writeBitmapHeader(out, image.bitCount, static_cast<uint32_t>(colours.size() + mask.size()));
    for (uint32_t rgb : image.palette) {
        out.byte(rgb & 0xFF);
        out.byte((rgb >> 8) & 0xFF);
        out.byte((rgb >> 16) & 0xFF);
        out.byte(0);
    }
    out.append(colours);
    out.append(mask);
    return out.take();
}

Bytes encodeIconGroup(const std::vector<GroupMember>& members)
{
    ByteWriter out;
    out.word(0);
    out.word(1); // a group of icons, not of cursors
    out.word(static_cast<unsigned>(members.size()));
    for (const GroupMember& member : members) {
        out.byte(kIconSize);
        out.byte(kIconSize);
        out.byte(static_cast<unsigned>(member.image->palette.size()));
        out.byte(0);
        out.word(1); // planes
        out.word(member.image->bitCount);
        out.dword(member.size);
        out.word(member.id);
    }
    return out.take();
}

Bytes encodeDialog(const DialogStatement& dialog)
{
    ByteWriter out;
    out.dword(dialog.style);
    out.byte(static_cast<unsigned>(dialog.controls.size()));
    out.word(static_cast<unsigned>(dialog.x));
    out.word(static_cast<unsigned>(dialog.y));
    out.word(static_cast<unsigned>(dialog.cx));
    out.word(static_cast<unsigned>(dialog.cy));
    out.text(""); // no menu
    out.text(""); // the platform's own dialog class
    out.text(dialog.caption);
    for (const ControlStatement& control : dialog.controls) {
        out.word(static_cast<unsigned>(control.x));
        out.word(static_cast<unsigned>(control.y));
        out.word(static_cast<unsigned>(control.cx));
        out.word(static_cast<unsigned>(control.cy));
        out.word(static_cast<unsigned>(control.id));
        out.dword(control.style);
        out.byte(control.classCode);
        out.text(control.text);
        out.byte(0); // no creation data
    }
    return out.take();
}

} // namespace rescomp
