// A window's own scroll bars: where they stand around the client area, where the thumb stands
// for a position, what a click on each part of a bar does, and where a dragged thumb lands.
#include "scroll_bar_layout.h"

#include <windows.h>

#include <gtest/gtest.h>

namespace {

using plat::Rect;
using plat::ScrollBarView;
using plat::ScrollPart;

TEST(ScrollBarPlaces, TakeTheRightAndBottomOfTheClientArea)
{
    const Rect inner{10, 20, 210, 220};
    struct Case {
        uint32_t style;
        Rect client;
        bool vertical, horizontal, corner;
    } cases[] = {
        {0, {10, 20, 210, 220}, false, false, false},
        {WS_VSCROLL, {10, 20, 193, 220}, true, false, false},
        {WS_HSCROLL, {10, 20, 210, 203}, false, true, false},
        {WS_VSCROLL | WS_HSCROLL, {10, 20, 193, 203}, true, true, true},
    };
    for (const Case& c : cases) {
        const plat::ScrollBarPlaces places = plat::placeScrollBars(inner, c.style);
        EXPECT_EQ(places.client, c.client) << c.style;
        EXPECT_EQ(places.vertical.has_value(), c.vertical) << c.style;
        EXPECT_EQ(places.horizontal.has_value(), c.horizontal) << c.style;
        EXPECT_EQ(places.corner.has_value(), c.corner) << c.style;
        if (places.vertical) {
            EXPECT_EQ(*places.vertical, (Rect{193, 20, 210, places.client.bottom}));
        }
    }
}

// A vertical bar 17 wide and 200 long: arrows of 17, a shaft of 166, a thumb travel of 151.
constexpr Rect kBar{100, 0, 117, 200};

TEST(ScrollBarLayout, TheThumbStandsForThePositionWithinTheRange)
{
    struct Case {
        ScrollBarView state;
        int thumbTop;
    } cases[] = {
        {{0, 100, 0}, 16},         // at the top, over the up arrow's bottom line
        {{0, 100, 100}, 16 + 151}, // at the bottom, over the down arrow's top line
        {{0, 100, 50}, 16 + 75},   {{-50, 50, 0}, 16 + 75}, // a range that begins below 0
        {{0, 100, 500}, 16 + 151}, // a position past the range stands at its end
    };
    for (const Case& c : cases) {
        const plat::ScrollBarParts parts = plat::layoutScrollBar(kBar, true, c.state);
        ASSERT_TRUE(parts.thumb) << c.state.position;
        EXPECT_EQ(parts.thumb->top, c.thumbTop) << c.state.position;
        EXPECT_EQ(parts.thumb->bottom - parts.thumb->top, plat::kScrollBarSize);
        EXPECT_EQ(parts.lineUp, (Rect{100, 0, 117, 17}));
        EXPECT_EQ(parts.lineDown, (Rect{100, 183, 117, 200}));
    }
    EXPECT_FALSE(plat::layoutScrollBar({100, 0, 117, 40}, true, {0, 100, 0}).thumb)
        << "a bar too short for the thumb has its arrows only";
    EXPECT_FALSE(plat::layoutScrollBar(kBar, true, {0, 0, 0}).thumb) << "an empty range";
}

TEST(ScrollBarLayout, AClickOnEachPartScrollsAsWindowsDoes)
{
    const ScrollBarView middle{0, 100, 50}; // its thumb at 91..108
    struct Case {
        int x, y;
        ScrollPart part;
    } cases[] = {
        {108, 5, ScrollPart::LineUp},     {108, 50, ScrollPart::PageUp},
        {108, 95, ScrollPart::Thumb},     {108, 150, ScrollPart::PageDown},
        {108, 195, ScrollPart::LineDown}, {99, 95, ScrollPart::None},
        {108, 200, ScrollPart::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(plat::scrollPartAt(kBar, true, middle, c.x, c.y), c.part) << c.x << "," << c.y;
    // A horizontal bar: up is left.
    const Rect across{0, 100, 200, 117};
    EXPECT_EQ(plat::scrollPartAt(across, false, middle, 5, 108), ScrollPart::LineUp);
    EXPECT_EQ(plat::scrollPartAt(across, false, middle, 150, 108), ScrollPart::PageDown);
}

TEST(ScrollBarLayout, ADraggedThumbLandsWhereItWasLetGoWithinTheRange)
{
    const ScrollBarView top{0, 100, 0};
    struct Case {
        ScrollBarView state;
        int distance;
        int position;
    } cases[] = {
        {top, 0, 0},
        {top, 151, 100},
        {top, 75, 50},
        {top, 1000, 100}, // beyond the end of the shaft
        {{0, 100, 50}, -1000, 0},
        {{0, 100, 50}, 0, 50}, // let go where it was, it stays
        {{0, 7, 3}, 0, 3},
        {{0, 2350, 32}, 0, 32}, // a position finer than a pixel of the thumb's travel
        {{0, 2350, 32}, 1, 47}, // one pixel on: the position of the pixel it comes to
    };
    for (const Case& c : cases)
        EXPECT_EQ(plat::draggedThumbPosition(kBar, true, c.state, c.distance), c.position)
            << c.state.position << " by " << c.distance;
}

} // namespace
