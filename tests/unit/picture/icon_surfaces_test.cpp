// Icons drawn as images: each pixel of the icon a solid square of the rectangle it is stretched
// over, its transparent pixels showing what lies under it; and on a screen each icon is made once
// into a surface, kept while it is shown and let go once its place is painted without it.
#include "cairo_screen.h"
#include "picture/cairo_canvas.h"
#include "picture/icon_surfaces.h"
#include "picture_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace picture::testing;
using picture::CairoCanvas;
using picture::IconSurfaces;

constexpr uint32_t kRed = 0xFFFF0000, kBlue = 0xFF0000FF, kClear = 0x00000000;

// Four pixels: red and blue on top, clear and half-red below.
plat::IconImage quarters()
{
    return {2, 2, {kRed, kBlue, kClear, 0x80FF0000}};
}

void paintWhite(Screen& screen)
{
    cairo_set_source_rgb(screen.context(), 1, 1, 1);
    cairo_paint(screen.context());
}

TEST(IconImage, StretchesEachPixelOverItsSquareWithoutSmoothing)
{
    Screen screen(20, 20);
    paintWhite(screen);
    {
        CairoCanvas canvas(screen.context(), {100, 100});
        canvas.image(quarters(), {102, 102, 118, 118}); // 16 x 16: each pixel 8 x 8
    }
    const struct {
        const char* what;
        int x, y;
        uint32_t rgb;
    } probes[] = {
        {"outside", 1, 1, 0xFFFFFF},           {"red, first", 2, 2, 0xFF0000},
        {"red, last", 9, 9, 0xFF0000},         {"blue, first", 10, 2, 0x0000FF},
        {"blue, last", 17, 9, 0x0000FF},       {"clear shows under it", 5, 14, 0xFFFFFF},
        {"half red blends", 14, 14, 0xFF7F7F}, {"past the icon", 18, 18, 0xFFFFFF},
    };
    for (const auto& probe : probes) {
        const uint32_t pixel = screen.pixel(probe.x, probe.y);
        if (probe.rgb == 0xFF7F7F) {
            EXPECT_EQ(pixel >> 16, 0xFFu) << probe.what;
            EXPECT_NEAR(int(pixel & 0xFF), 0x7F, 2) << probe.what;
        } else {
            EXPECT_EQ(pixel, probe.rgb) << probe.what;
        }
    }
}

TEST(IconImage, WithoutItsPixelsDrawsNothing)
{
    Screen screen(8, 8);
    paintWhite(screen);
    {
        CairoCanvas canvas(screen.context(), {0, 0});
        canvas.image({2, 2, {kRed}}, {0, 0, 8, 8});
        canvas.image({}, {0, 0, 8, 8});
    }
    EXPECT_EQ(screen.ink(0xFFFFFF).left, -1);
}

class KeptIcons : public ::testing::Test {
  protected:
    // One painting of the screen inside `painted`, drawing each icon at its place.
    void paint(std::vector<plat::Rect> painted,
               std::vector<std::pair<plat::IconImage, plat::Rect>> icons)
    {
        CairoCanvas canvas(screen.context(), {0, 0}, &kept);
        canvas.paintOnly(painted);
        kept.beginPainting();
        for (const auto& [icon, at] : icons) canvas.image(icon, at);
        kept.endPainting(painted);
    }

    Screen screen{200, 100};
    IconSurfaces kept{screen.surface()};
};

TEST_F(KeptIcons, AnIconDrawnAgainIsMadeOnce)
{
    const plat::IconImage red = solidIcon(kRed);
    paint({{0, 0, 200, 100}}, {{red, {0, 0, 32, 32}}, {red, {40, 0, 72, 32}}});
    paint({{0, 0, 200, 100}}, {{red, {40, 0, 72, 32}}, {solidIcon(kBlue), {80, 0, 112, 32}}});
    EXPECT_EQ(kept.size(), 2u);
    EXPECT_EQ(screen.pixel(90, 10), 0x0000FFu);
}

TEST_F(KeptIcons, AnIconIsLetGoOnceItsPlaceIsPaintedWithoutIt)
{
    paint({{0, 0, 200, 100}},
          {{solidIcon(kRed), {0, 0, 32, 32}}, {solidIcon(kBlue), {100, 0, 132, 32}}});
    paint({{90, 0, 200, 100}}, {}); // the blue one's place, painted without it
    EXPECT_EQ(kept.size(), 1u) << "the red one still shows, the blue one does not";
    paint({{0, 0, 50, 50}}, {{solidIcon(kRed), {0, 0, 32, 32}}});
    EXPECT_EQ(kept.size(), 1u);
    paint({{0, 0, 200, 100}}, {});
    EXPECT_EQ(kept.size(), 0u);
}

} // namespace
