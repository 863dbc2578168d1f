/*
 * Looks up entries in a program's resource table and decodes their bytes into icons and dialog
 * templates. An icon takes two lookups: the group lists the images with their colour depth and id,
 * and the chosen id leads to the image that decodeIconImage turns into pixels. Sequential fields
 * are read through Reader, whose failure is sticky, so a parser can read a run of fields and check
 * ok() afterwards.
 */
#include "resources.h"

#include "modules.h"

#include <cstring>

namespace plat {

namespace {

bool sameName(LPCSTR a, LPCSTR b)
{
    // A name may be a small integer stored in the pointer itself, which must not be dereferenced
    // as text. A number therefore matches only the same number, and only two real strings are
    // compared.
    if (IS_INTRESOURCE(a) || IS_INTRESOURCE(b))
        return IS_INTRESOURCE(a) && IS_INTRESOURCE(b) && a == b;
    return equalFolded(a, b);
}

// A little-endian reader that refuses to read past its end.
class Reader {
  public:
    Reader(const BYTE* data, DWORD size) : data_(data), size_(size) {}
    bool ok() const { return ok_; }
    unsigned byte()
    {
        if (at_ + 1 > size_) return fail();
        return data_[at_++];
    }
    unsigned word()
    {
        // The low byte is read in its own statement because C++ does not fix the order in which
        // the operands of | are evaluated. The bytes 34 12 give 0x1234.
        unsigned low = byte();
        return low | (byte() << 8);
    }
    DWORD dword()
    {
        DWORD low = word();
        return low | (DWORD(word()) << 16);
    }
    std::string string()
    {
        std::string text;
        while (ok_) {
            unsigned c = byte();
            // A failed read also returns 0, so ok_ is what tells a terminated string from one cut
            // short.
            if (!ok_ || c == 0) break;
            text.push_back(char(c));
        }
        return text;
    }
    void skip(unsigned count)
    {
        if (at_ + count > size_) fail();
        at_ += count;
    }

  private:
    // Moving to the end makes later reads fail as well, and nothing sets ok_ back to true. The 0
    // returned is only a filler until the caller checks ok().
    unsigned fail()
    {
        ok_ = false;
        at_ = size_;
        return 0;
    }
    const BYTE* data_;
    DWORD size_;
    DWORD at_ = 0;
    bool ok_ = true;
};

std::optional<IconImage> decodeIconImage(const BYTE* data, DWORD size)
{
    Reader header(data, size);
    DWORD headerSize = header.dword();
    int width = int(header.dword());
    int height = int(header.dword()) / 2; // the XOR image and the AND mask together
    header.word();
    unsigned bitCount = header.word();
    if (!header.ok() || headerSize < 40 || width <= 0 || width > 256 || height <= 0 ||
        height > 256 || (bitCount != 1 && bitCount != 4))
        return std::nullopt;
    unsigned colours = 1u << bitCount;
    DWORD paletteAt = headerSize;
    // Rows are padded to 32 bits. For a 32 by 32 image with 4 bits per pixel and a 40-byte header,
    // the colour rows take 16 bytes and the mask rows 4; the palette is at 40, the colours at 104,
    // the mask at 616, and the data ends at 744.
    DWORD xorStride = ((width * bitCount + 31) / 32) * 4;
    DWORD andStride = ((width + 31) / 32) * 4;
    DWORD xorAt = paletteAt + colours * 4;
    DWORD andAt = xorAt + xorStride * height;
    if (andAt + andStride * height > size) return std::nullopt;

    IconImage image;
    image.width = width;
    image.height = height;
    image.pixels.resize(std::size_t(width) * height);
    for (int row = 0; row < height; ++row) {
        int fileRow = height - 1 - row; // rows are stored bottom-up
        for (int x = 0; x < width; ++x) {
            unsigned index;
            const BYTE* xorRow = data + xorAt + fileRow * xorStride;
            if (bitCount == 1)
                index = (xorRow[x / 8] >> (7 - x % 8)) & 1;
            else
                index = (xorRow[x / 2] >> (x % 2 ? 0 : 4)) & 0x0F;
            const BYTE* quad = data + paletteAt + index * 4;
            bool transparent = (data[andAt + fileRow * andStride + x / 8] >> (7 - x % 8)) & 1;
            // Palette entries are stored blue, green, red. Opaque pixels get 0xFF in the top byte;
            // a pixel whose mask bit is set becomes 0 whatever its colour.
            uint32_t rgb = (uint32_t(quad[2]) << 16) | (uint32_t(quad[1]) << 8) | quad[0];
            image.pixels[std::size_t(row) * width + x] = transparent ? 0 : (0xFF000000u | rgb);
        }
    }
    return image;
}

} // namespace

const RESOURCEENTRY* findResource(LPRESOURCETABLE table, LPCSTR type, LPCSTR name)
{
    if (!table || !name) return nullptr;
    // The table ends at the entry whose type is null; the first match wins.
    for (const RESOURCEENTRY* entry = table; entry->type; ++entry)
        if (sameName(entry->type, type) && sameName(entry->name, name)) return entry;
    return nullptr;
}

std::optional<IconImage> decodeIconGroup(LPRESOURCETABLE table, LPCSTR name)
{
    const RESOURCEENTRY* group = findResource(table, RT_GROUP_ICON, name);
    if (!group) return std::nullopt;
    Reader directory(group->data, group->size);
    directory.word();
    directory.word();
    unsigned count = directory.word();
    unsigned bestBits = 0;
    unsigned bestId = 0;
    for (unsigned i = 0; i < count && directory.ok(); ++i) {
        // Each directory entry takes 14 bytes: 6 skipped, 2 for the depth, 4 for the size, 2 for
        // the id.
        directory.skip(6);
        unsigned bits = directory.word();
        directory.dword();
        unsigned id = directory.word();
        // The strict comparison keeps the first of several images with equal depth, and passes
        // over entries that give a depth of 0.
        if (directory.ok() && bits > bestBits) {
            bestBits = bits;
            bestId = id;
        }
    }
    if (!bestId) return std::nullopt;
    const RESOURCEENTRY* image = findResource(table, RT_ICON, MAKEINTRESOURCE(bestId));
    if (!image) return std::nullopt;
    return decodeIconImage(image->data, image->size);
}

std::optional<DialogTemplate> parseDialogTemplate(const BYTE* data, DWORD size)
{
    Reader reader(data, size);
    DialogTemplate dialog;
    dialog.style = reader.dword();
    unsigned count = reader.byte();
    // Coordinates are signed 16-bit values, so the cast turns 0xFFFF into -1 rather than 65535.
    dialog.x = int16_t(reader.word());
    dialog.y = int16_t(reader.word());
    dialog.cx = int16_t(reader.word());
    dialog.cy = int16_t(reader.word());
    dialog.menu = reader.string();
    dialog.className = reader.string();
    dialog.caption = reader.string();
    for (unsigned i = 0; i < count && reader.ok(); ++i) {
        DialogItem item;
        item.x = int16_t(reader.word());
        item.y = int16_t(reader.word());
        item.cx = int16_t(reader.word());
        item.cy = int16_t(reader.word());
        item.id = int16_t(reader.word());
        item.style = reader.dword();
        unsigned classByte = reader.byte();
        static const char* const kClasses[] = {"BUTTON",  "EDIT",      "STATIC",
                                               "LISTBOX", "SCROLLBAR", "COMBOBOX"};
        // A byte from 0x80 to 0x85 stands for a predefined class, 0x82 being STATIC. Any other
        // nonzero byte is already the first letter of a class name and is put back before the rest
        // is read; zero leaves the name empty.
        if (classByte >= 0x80 && classByte <= 0x85) {
            item.className = kClasses[classByte - 0x80];
        } else if (classByte != 0) {
            item.className.push_back(char(classByte));
            item.className += reader.string();
        }
        item.text = reader.string();
        // The item ends with a length byte and that many bytes of extra data, which are passed
        // over to reach the next item.
        reader.skip(reader.byte());
        dialog.items.push_back(std::move(item));
    }
    // An item cut short may already be in the list, but this check discards the whole dialog.
    if (!reader.ok()) return std::nullopt;
    return dialog;
}

} // namespace plat
