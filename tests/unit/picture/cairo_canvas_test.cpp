// The screen's surface: the same painters as the picture, drawn by cairo into pixels. The pixels
// that tell a window apart are checked where the layout puts them.
#include "cairo_screen.h"
#include "message_box_layout.h"
#include "picture/cairo_canvas.h"
#include "picture/draw.h"
#include "picture_fixture.h"

#include <gtest/gtest.h>

#include <ostream>

#include <memory>

namespace {

using namespace picture::testing;
using picture::Anchor;
using picture::CairoCanvas;
using picture::Colour;
using picture::Point;
using picture::TextStyle;

// Colours are 0xRRGGBB with a zero top byte, because Screen::pixel masks that byte off before a
// test compares.
constexpr uint32_t kTeal = 0x008080;
constexpr uint32_t kDarkBlue = 0x000080;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kFace = 0xC0C0C0;
constexpr uint32_t kBlack = 0x000000;

// A program window behind, a question box in front of it (active), and an icon.
plat::DesktopView smallDesktop()
{
    plat::DesktopView desktop;
    plat::WindowView clock = iconWindow(0x0A30, "Clock", 0);
    clock.classIcon = solidIcon(0xFF00FF00);
    // The window in front comes first. The desktop test reaches the box as windows[0] and the icon
    // as windows[2], so a change of order here has to be followed there.
    desktop.windows = {messageBox(0x0B00, "Save this session?", 0x20, {"Yes", "No"}),
                       programWindow(0x0A2C, "Edit"), clock};
    return desktop;
}

struct Probe {
    const char* what;
    Point at;
    uint32_t rgb;
};

TEST(CairoCanvas, DrawsTheDesktopInTheColoursOfWindows)
{
    const plat::DesktopView desktop = smallDesktop();
    Screen screen(640, 480);
    {
        // The canvas has a scope of its own, so it is gone and has given the context back before
        // pixels are read.
        CairoCanvas canvas(screen.context(), {0, 0});
        picture::drawDesktop(canvas, desktop);
    }
    const plat::WindowView& box = desktop.windows[0];
    const plat::Rect client = plat::messageBoxClient(box.rect);
    const plat::Rect yes =
        plat::layoutMessageBox(client, box.boxText, true, box.buttons).buttons.front();
    const plat::Rect& icon = desktop.windows[2].rect;
    // The caption bar lies between the frame and the client area; its system-menu box takes
    // its first 19 pixels. A button's face starts inside its black edge and white bevel.
    const Probe probes[] = {
        {"desktop", {635, 5}, kTeal},
        {"box frame", {box.rect.left, box.rect.top + 40}, kBlack},
        {"active caption", {client.left + 22, client.top - 10}, kDarkBlue},
        {"program client", {50, 250}, kWhite},
        {"program sizing frame", {11, 150}, kFace},
        {"button face", {yes.left + 5, yes.bottom - 7}, kFace},
        {"icon pixels", {icon.left + 16, icon.top + 16}, 0x00FF00},
    };
    for (const Probe& probe : probes)
        EXPECT_EQ(screen.pixel(probe.at.x, probe.at.y), probe.rgb) << probe.what;
}

TEST(CairoCanvas, DrawsOneWindowFromItsOwnTopLeftCorner)
{
    const plat::WindowView box = messageBox(0x0B00, "Save this session?", 0x20, {"Yes", "No"});
    const plat::Rect& r = box.rect;
    Screen screen(r.right - r.left, r.bottom - r.top);
    {
        // With the window's corner as origin, a desktop point lands at its coordinates less r.left
        // and r.top, which is why the checks below subtract them. The surface is exactly as large
        // as the window, so the last check reads its bottom right pixel.
        CairoCanvas canvas(screen.context(), {r.left, r.top});
        picture::drawWindowView(canvas, box);
    }
    const plat::Rect client = plat::messageBoxClient(r);
    const plat::Rect yes =
        plat::layoutMessageBox(client, box.boxText, true, box.buttons).buttons.front();
    EXPECT_EQ(screen.pixel(0, 0), kBlack);
    EXPECT_EQ(screen.pixel(client.left + 22 - r.left, client.top - 10 - r.top), kDarkBlue);
    EXPECT_EQ(screen.pixel(yes.left + 5 - r.left, yes.bottom - 7 - r.top), kFace);
    EXPECT_EQ(screen.pixel(r.right - r.left - 1, r.bottom - r.top - 1), kBlack);
}

TEST(CairoCanvas, GivesTheContextBackAsItFoundIt)
{
    Screen screen(40, 40);
    {
        CairoCanvas cairo(screen.context(), {100, 100});
        picture::Canvas& canvas = cairo;
        // Less the origin of 100, the clip covers 0 to 10 and the fill 0 to 40 on the surface.
        // Pixel (5, 5) lies in both; (15, 15) lies in the fill alone and must keep the black a new
        // surface starts with.
        canvas.beginClip({100, 100, 110, 110});
        canvas.fill({100, 100, 140, 140}, Colour{kWhite});
        canvas.endClip();
    }
    EXPECT_EQ(screen.pixel(5, 5), kWhite);
    EXPECT_EQ(screen.pixel(15, 15), kBlack) << "the clip held";
    // Drawn with cairo directly: a leftover translation by -100 would put this square off the
    // surface, and a leftover clip would cut it away, so either one leaves (30, 30) black.
    cairo_rectangle(screen.context(), 30, 30, 2, 2);
    cairo_set_source_rgb(screen.context(), 1, 1, 1);
    cairo_fill(screen.context());
    EXPECT_EQ(screen.pixel(30, 30), kWhite) << "no translation or clip is left behind";
}

TEST(CairoCanvas, FillsWholePixelsWithoutBlendingTheEdges)
{
    Screen screen(20, 20);
    {
        CairoCanvas canvas(screen.context(), {0, 0});
        // The slanted side, from (18, 2) to (2, 18), is the one an antialiased fill would blend
        // into in-between greys.
        const Point triangle[] = {{2, 2}, {18, 2}, {2, 18}};
        canvas.polygon(triangle, Colour{kWhite});
        canvas.frame({0, 0, 20, 20}, 1, Colour{kFace});
    }
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            const uint32_t pixel = screen.pixel(x, y);
            EXPECT_TRUE(pixel == kBlack || pixel == kWhite || pixel == kFace)
                << x << "," << y << " is " << std::hex << pixel;
        }
    EXPECT_EQ(screen.pixel(0, 10), kFace);
    EXPECT_EQ(screen.pixel(1, 10), kBlack);
}

struct AnchorCase {
    const char* name;
    Anchor anchor;
    int inkLeftFromAnchor; // where the text's ink begins, as a multiple of half its width
};

// A case is shown by its name, in test names and in failures.
std::ostream& operator<<(std::ostream& out, const AnchorCase& c)
{
    return out << c.name;
}

class CairoText : public ::testing::TestWithParam<AnchorCase> {};

TEST_P(CairoText, StandsWhereItsAnchorSaysWithItsMnemonicUnderlined)
{
    Screen screen(200, 40);
    // A new surface is black, so it is painted white first; black letters would otherwise leave no
    // ink to find.
    cairo_set_source_rgb(screen.context(), 1, 1, 1);
    cairo_paint(screen.context());
    TextStyle style{Colour{kBlack}};
    style.anchor = GetParam().anchor;
    style.underline = 0;
    {
        CairoCanvas canvas(screen.context(), {0, 0});
        canvas.text({100, 25}, "Save", style);
    }
    const plat::Rect ink = screen.ink(kWhite);
    ASSERT_GE(ink.left, 0) << "no text drawn";
    const int half = (ink.right - ink.left) / 2;
    // Ink 24 wide gives a half of 12, so it should begin near 100 for Start, 88 for Middle and 76
    // for End. The tolerance of 3 takes up the rounding of the half and the blank space beside the
    // outer letters.
    EXPECT_NEAR(ink.left, 100 + GetParam().inkLeftFromAnchor * half, 3);
    // The bottom of the ink is one past its last row, so 27 stands for row 26. No letter in "Save"
    // goes below the base line, so that row is the underline's.
    EXPECT_EQ(ink.bottom, 27) << "the underline is the row below the base line";
    EXPECT_LT(ink.top, 25 - 6) << "the letters stand above the base line";
}

INSTANTIATE_TEST_SUITE_P(Anchors, CairoText,
                         ::testing::Values(AnchorCase{"Start", Anchor::Start, 0},
                                           AnchorCase{"Middle", Anchor::Middle, -1},
                                           AnchorCase{"End", Anchor::End, -2}),
                         [](const auto& info) { return std::string(info.param.name); });

// cairo and fontconfig keep the fonts they loaded until they are told to let them go.
class FontCaches : public ::testing::Environment {
  public:
    void TearDown() override { picture::releaseFontCaches(); }
};
// Registered while globals are initialised, before the tests run. GoogleTest takes ownership and
// deletes the object, so it must come from new and must not be deleted here.
const auto* const kFontCaches = ::testing::AddGlobalTestEnvironment(new FontCaches);

} // namespace
