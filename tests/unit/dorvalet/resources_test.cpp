// Dorvalet's compiled resources, as the machine's loader will read them: the icon group, its
// two images and the About box template.
#include "program_image.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// A type or name may be a small number carried in the pointer. That is no address, so strcmp must
// not follow it; if either side is a number, the pointer values are compared. Texts must match in
// case too.
bool sameName(LPCSTR a, LPCSTR b)
{
    if (IS_INTRESOURCE(a) || IS_INTRESOURCE(b)) return a == b;
    return std::strcmp(a, b) == 0;
}

// Walks the table up to the entry with a null type, which has to be there for the loop to end. The
// result is null when nothing matches, so callers assert on it before they use it.
const RESOURCEENTRY* findResource(LPCSTR type, LPCSTR name)
{
    for (const RESOURCEENTRY* entry = dorvaletResources; entry->type; ++entry)
        if (sameName(entry->type, type) && sameName(entry->name, name)) return entry;
    return nullptr;
}

// Puts the value together byte by byte, low byte first, so neither the data's alignment nor the
// host's byte order matters.
unsigned word(const BYTE* at)
{
    return at[0] | (at[1] << 8);
}
uint32_t dword(const BYTE* at)
{
    return word(at) | (uint32_t(word(at + 2)) << 16);
}

const int kHeaderSize = 40;

// What differs between the two images. The sizes have to add up: 40 + 4 * 2 + 256 is 304, and 40 +
// 4 * 16 + 640 is 744.
struct IconCase {
    int id;
    unsigned bitCount;
    uint32_t size;
    uint32_t imageSize; // XOR image and AND mask
    std::vector<uint32_t> palette;
};

std::ostream& operator<<(std::ostream& out, const IconCase& c)
{
    return out << "the image of " << (1u << c.bitCount) << " colours";
}

class IconImageTest : public testing::TestWithParam<IconCase> {};

TEST(DorvaletResources, TableHoldsTheIconGroupItsImagesAndTheAboutBox)
{
    EXPECT_NE(findResource(RT_GROUP_ICON, "DORVALET"), nullptr);
    EXPECT_NE(findResource(RT_ICON, MAKEINTRESOURCE(1)), nullptr);
    EXPECT_NE(findResource(RT_ICON, MAKEINTRESOURCE(2)), nullptr);
    EXPECT_NE(findResource(RT_DIALOG, "ABOUTBOX"), nullptr);
    EXPECT_EQ(dorvaletResources[4].type, nullptr) << "the table ends after its four resources";
}

TEST(DorvaletResources, GroupDirectoryNamesBothImagesWithTheirSizes)
{
    const RESOURCEENTRY* group = findResource(RT_GROUP_ICON, "DORVALET");
    ASSERT_NE(group, nullptr);
    // Numbers are stored low byte first: 0x30, 0x01 is 0x0130 or 304, and 0xE8, 0x02 is 0x02E8 or
    // 744.
    const std::vector<BYTE> expected = {
        0,  0,  1,  0, 2, 0,                               // reserved, icon, two images
        32, 32, 2,  0, 1, 0, 1, 0, 0x30, 0x01, 0, 0, 1, 0, // 2 colours, 304 bytes, id 1
        32, 32, 16, 0, 1, 0, 4, 0, 0xE8, 0x02, 0, 0, 2, 0, // 16 colours, 744 bytes, id 2
    };
    EXPECT_EQ(std::vector<BYTE>(group->data, group->data + group->size), expected);
}

TEST_P(IconImageTest, HeaderPaletteAndSizeAreThoseOfA32By32Icon)
{
    const IconCase& icon = GetParam();
    const RESOURCEENTRY* image = findResource(RT_ICON, MAKEINTRESOURCE(icon.id));
    ASSERT_NE(image, nullptr);
    // Asserted before the data is read, so that the fixed offsets below stay inside it.
    ASSERT_EQ(image->size, icon.size);
    const BYTE* data = image->data;
    EXPECT_EQ(dword(data), 40u);
    EXPECT_EQ(dword(data + 4), 32u);
    EXPECT_EQ(dword(data + 8), 64u) << "the height counts the XOR image and the AND mask";
    EXPECT_EQ(word(data + 12), 1u);
    EXPECT_EQ(word(data + 14), icon.bitCount);
    EXPECT_EQ(dword(data + 16), 0u);
    EXPECT_EQ(dword(data + 20), icon.imageSize);
    // The last four header fields are the resolutions and the colour counts. Zero colours used
    // means a full palette, 2 or 16 entries here.
    for (int field = 24; field < kHeaderSize; field += 4)
        EXPECT_EQ(dword(data + field), 0u) << "header byte " << field;
    for (size_t i = 0; i < icon.palette.size(); ++i) {
        const BYTE* quad = data + kHeaderSize + 4 * i;
        // A palette entry is stored blue, green, red and then an unused byte, so it is turned
        // round to compare with 0xRRGGBB.
        uint32_t rgb = (uint32_t(quad[2]) << 16) | (uint32_t(quad[1]) << 8) | quad[0];
        EXPECT_EQ(rgb, icon.palette[i]) << "palette entry " << i;
        EXPECT_EQ(quad[3], 0) << "palette entry " << i;
    }
    EXPECT_EQ(kHeaderSize + 4 * icon.palette.size() + icon.imageSize, icon.size);
}

// The colour of a pixel under a set AND bit is drawn over the screen; it must be 0 so that the
// screen shows through unchanged.
TEST_P(IconImageTest, TransparentPixelsHoldColourZero)
{
    const IconCase& icon = GetParam();
    const RESOURCEENTRY* image = findResource(RT_ICON, MAKEINTRESOURCE(icon.id));
    ASSERT_NE(image, nullptr);
    // The colours follow the palette and the mask follows the colours: 128 bytes later at one bit
    // a pixel, 512 at four.
    const BYTE* colours = image->data + kHeaderSize + 4 * icon.palette.size();
    const BYTE* mask = colours + 32 * 32 * icon.bitCount / 8;
    // 4 or 16 bytes a row. Both are multiples of 4, so the rows need no padding.
    unsigned stride = 32 * icon.bitCount / 8;
    for (int row = 0; row < 32; ++row)
        for (int x = 0; x < 32; ++x) {
            // The leftmost pixel is the high bit: x = 10 is bit 5 of byte 1. A clear bit is an
            // opaque pixel, which may have any colour.
            if (!((mask[row * 4 + x / 8] >> (7 - x % 8)) & 1)) continue;
            unsigned perByte = 8 / icon.bitCount;
            // At four bits a pixel an even x gives shift 4, the high half of the byte, and an odd
            // x gives 0. At one bit, x = 0 gives 7.
            unsigned shift = 8 - icon.bitCount * (x % perByte + 1);
            unsigned colour =
                (colours[row * stride + x / perByte] >> shift) & ((1 << icon.bitCount) - 1);
            EXPECT_EQ(colour, 0u) << "stored row " << row << ", column " << x;
        }
}

// The order matters, since pixels are stored as indexes into it: light grey is 7 and dark grey 8,
// ahead of the bright colours.
const std::vector<uint32_t> kVgaColours = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

INSTANTIATE_TEST_SUITE_P(DorvaletResources, IconImageTest,
                         testing::Values(IconCase{1, 1, 304, 256, {0x000000, 0xFFFFFF}},
                                         IconCase{2, 4, 744, 640, kVgaColours}));

// Both images are one picture: a screen that shows the 2-colour one has the same outline.
TEST(DorvaletResources, BothImagesShareOneOutline)
{
    const RESOURCEENTRY* mono = findResource(RT_ICON, MAKEINTRESOURCE(1));
    const RESOURCEENTRY* colour = findResource(RT_ICON, MAKEINTRESOURCE(2));
    ASSERT_NE(mono, nullptr);
    ASSERT_NE(colour, nullptr);
    // The mask is the last part of each image, and 32 rows of 32 bits take 128 bytes whatever the
    // number of colours. Counting from the end avoids the different palette sizes.
    const BYTE* monoMask = mono->data + mono->size - 128;
    const BYTE* colourMask = colour->data + colour->size - 128;
    EXPECT_EQ(std::memcmp(monoMask, colourMask, 128), 0);
}

// Coordinates are in dialog units. For an icon control the text is the name of the icon and not a
// caption.
struct ControlCase {
    int x, y, cx, cy;
    unsigned id;
    uint32_t style;
    BYTE classCode;
    std::string text;
};

// Reads the template the way the dialog manager does and fails on any byte out of place.
class TemplateReader {
  public:
    // Only points into the entry's data, so the entry must not be null and its data must outlive
    // the reader.
    explicit TemplateReader(const RESOURCEENTRY* entry) : data_(entry->data), size_(entry->size) {}
    // Past the end this gives 0 and sets a flag that is not cleared again, so one read too many
    // makes atEnd() false for good.
    unsigned byte() { return at_ < size_ ? data_[at_++] : (overrun_ = true, 0); }
    unsigned word()
    {
        // The low byte needs a statement of its own: C++ does not fix which operand of | is
        // evaluated first, so two calls in one expression could swap the bytes.
        unsigned low = byte();
        return low | (byte() << 8);
    }
    uint32_t dword()
    {
        uint32_t low = word();
        return low | (uint32_t(word()) << 16);
    }
    std::string text()
    {
        std::string value;
        // Takes the terminating zero as well, so the next read starts behind it. Running out of
        // data also ends the loop.
        for (unsigned c = byte(); c != 0 && !overrun_; c = byte()) value += char(c);
        return value;
    }
    bool atEnd() const { return at_ == size_ && !overrun_; }

  private:
    const BYTE* data_;
    size_t size_;
    size_t at_ = 0;
    bool overrun_ = false;
};

TEST(DorvaletResources, AboutBoxTemplateHoldsItsFiveControlsInOrder)
{
    const RESOURCEENTRY* entry = findResource(RT_DIALOG, "ABOUTBOX");
    ASSERT_NE(entry, nullptr);
    TemplateReader reader(entry);
    // WS_CAPTION 0x00C00000, WS_SYSMENU 0x00080000 and DS_MODALFRAME 0x80.
    EXPECT_EQ(reader.dword(), 0x00C80080u);
    // Asserted because the loop below reads exactly five controls.
    ASSERT_EQ(reader.byte(), 5u);
    EXPECT_EQ(reader.word(), 22u);
    EXPECT_EQ(reader.word(), 17u);
    EXPECT_EQ(reader.word(), 144u);
    EXPECT_EQ(reader.word(), 80u);
    // An empty text is a single zero byte: the dialog has no menu and uses the default class.
    EXPECT_EQ(reader.text(), "") << "menu";
    EXPECT_EQ(reader.text(), "") << "class";
    EXPECT_EQ(reader.text(), "About Dorvalet");

    // The id 0xFFFF is -1, for controls that are not addressed, and 1 is IDOK. Class 0x82 is a
    // static control and 0x80 a button. The icon control names the group DORVALET from the same
    // table.
    const ControlCase expected[] = {
        {0, 5, 144, 8, 0xFFFF, 0x50020001, 0x82, "Dorvalet 1.0"},
        {61, 20, 0, 0, 0xFFFF, 0x50000003, 0x82, "DORVALET"},
        {0, 44, 144, 8, 0xFFFF, 0x50020001, 0x82, "Written by the Dorvalet team"},
        {0, 54, 144, 8, 0xFFFF, 0x50020001, 0x82, "Free software: share and enjoy"},
        {53, 64, 32, 14, 1, 0x50030001, 0x80, "OK"},
    };
    // The reads follow the byte layout and must keep this order. Texts vary in length, so one
    // wrong field can shift everything behind it; the first failure is the one to look at.
    for (const ControlCase& control : expected) {
        SCOPED_TRACE(control.text);
        EXPECT_EQ(reader.word(), unsigned(control.x));
        EXPECT_EQ(reader.word(), unsigned(control.y));
        EXPECT_EQ(reader.word(), unsigned(control.cx));
        EXPECT_EQ(reader.word(), unsigned(control.cy));
        EXPECT_EQ(reader.word(), control.id);
        EXPECT_EQ(reader.dword(), control.style);
        EXPECT_EQ(reader.byte(), control.classCode);
        EXPECT_EQ(reader.text(), control.text);
        EXPECT_EQ(reader.byte(), 0u) << "no creation data";
    }
    // Also fails when bytes are left over behind the last control.
    EXPECT_TRUE(reader.atEnd());
}

} // namespace
