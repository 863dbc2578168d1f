/*
 * Checks that a point on the screen is matched to the part of a window drawn there, and that
 * dragging an edge changes the window's rectangle as it should. The hit tests build a WindowView
 * and give it to hitTest with the rectangle it takes up on the screen, which for an icon is larger
 * than the window's own. The answer carries the part hit and, with it, the edges held or the index
 * of a message box button. The last tests pass such edges to resizedRect with a distance in x and
 * y.
 */
#include "hit_test.h"

#include <windows.h>

#include <gtest/gtest.h>

namespace x11 {
namespace {

plat::WindowView programWindow()
{
    plat::WindowView window;
    window.handle = 0x0A2C;
    // This style brings the sizing frame, the caption, the system box and both buttons that the
    // points below look for.
    window.style = WS_OVERLAPPEDWINDOW;
    window.rect = {100, 100, 420, 300};
    window.visible = true;
    return window;
}

struct HitCase {
    const char* name;
    int x;
    int y;
    Hit hit;
};

std::ostream& operator<<(std::ostream& out, const HitCase& c)
{
    return out << c.name;
}

class HittingAProgramWindow : public testing::TestWithParam<HitCase> {};

// A frame of 4, a caption bar of 18 under it: the system box at its left, the maximize button at
// its right end and the minimize button left of that, a pixel between them.
TEST_P(HittingAProgramWindow, FindsThePartThePainterDrewThere)
{
    const plat::WindowView window = programWindow();
    EXPECT_EQ(hitTest(window, window.rect, GetParam().x, GetParam().y).hit, GetParam().hit);
}

// The window spans 100 to 419 across, as its right edge is exclusive: 418 is in the frame and 420
// is outside. The caption bar covers the rows 104 to 121, under the frame of 4, so y 110 lies in
// it and y 200 in the client area.
INSTANTIATE_TEST_SUITE_P(Points, HittingAProgramWindow,
                         testing::Values(HitCase{"SystemBox", 110, 110, Hit::SystemBox},
                                         HitCase{"Caption", 250, 110, Hit::Caption},
                                         HitCase{"MaximizeButton", 410, 110, Hit::MaximizeButton},
                                         HitCase{"MinimizeButton", 390, 110, Hit::MinimizeButton},
                                         HitCase{"Client", 250, 200, Hit::Client},
                                         HitCase{"LeftEdge", 101, 200, Hit::SizingEdge},
                                         HitCase{"BottomRightCorner", 418, 298, Hit::SizingEdge},
                                         HitCase{"OutsideTheWindow", 99, 200, Hit::Nothing},
                                         HitCase{"JustPastTheRightEdge", 420, 200, Hit::Nothing}),
                         [](const testing::TestParamInfo<HitCase>& info) {
                             return info.param.name;
                         });

TEST(HittingAWindow, ACornerSizesBothItsEdges)
{
    const plat::WindowView window = programWindow();
    const HitResult corner = hitTest(window, window.rect, 418, 298);
    // Edges runs left, top, right, bottom. The point 418,298 is within 4 of both the right and the
    // bottom edge and holds the two together, while 250,101 below is near the top alone.
    EXPECT_EQ(corner.edges, (Edges{false, false, true, true}));
    const HitResult top = hitTest(window, window.rect, 250, 101);
    EXPECT_EQ(top.edges, (Edges{false, true, false, false}));
}

TEST(HittingAWindow, AMaximizedWindowIsNotSizedByItsFrame)
{
    plat::WindowView window = programWindow();
    window.state = plat::ShowState::Maximized;
    // The frame of 4 hangs outside a screen of 640 x 480, so the client area reaches down to row
    // 479 and row 478 still belongs to it.
    window.rect = {-4, -4, 644, 484};
    EXPECT_EQ(hitTest(window, window.rect, 200, 478).hit, Hit::Client);
}

TEST(HittingAWindow, AnIconIsHitAnywhereInItsCell)
{
    plat::WindowView window = programWindow();
    window.state = plat::ShowState::Minimized;
    window.rect = {21, 405, 53, 437};
    // The cell is 75 square around an icon 32 wide. The point 5,470 is outside window.rect yet
    // hits the icon, because the cell decides; 80 is past the cell's right edge at 75.
    const plat::Rect cell{0, 405, 75, 480};
    EXPECT_EQ(hitTest(window, cell, 5, 470).hit, Hit::Icon);
    EXPECT_EQ(hitTest(window, cell, 80, 470).hit, Hit::Nothing);
}

TEST(HittingAWindow, AMessageBoxButtonTellsItsIndex)
{
    plat::WindowView box;
    box.kind = plat::WindowKind::MessageBox;
    box.rect = {204, 175, 435, 304};
    box.boxText = "Save this session?";
    box.boxIcon = MB_ICONQUESTION;
    box.buttons = {"Yes", "No"};
    box.visible = true;
    int found = 0;
    // Walks one row of pixels from edge to edge and sets the bit of each button index met, so the
    // check holds wherever in the row the buttons stand. Yes is bit 0 and No is bit 1.
    for (int x = box.rect.left; x < box.rect.right; ++x) {
        const HitResult hit = hitTest(box, box.rect, x, box.rect.bottom - 25);
        if (hit.hit == Hit::BoxButton) found |= 1 << hit.index;
    }
    EXPECT_EQ(found, 0b11) << "both buttons stand in the row above the bottom edge";
}

TEST(DraggingAnEdge, MovesOnlyTheEdgesItHolds)
{
    const plat::Rect start{100, 100, 420, 300};
    // Only the held edges take the distance: right 420 + 40 is 460 and bottom 300 + 30 is 330,
    // while left and top stay.
    EXPECT_EQ(resizedRect(start, Edges{false, false, true, true}, 40, 30),
              (plat::Rect{100, 100, 460, 330}));
    EXPECT_EQ(resizedRect(start, Edges{true, true, false, false}, -30, -20),
              (plat::Rect{70, 80, 420, 300}));
}

TEST(DraggingAnEdge, StopsWhereTheFrameAndCaptionStillFit)
{
    const plat::Rect start{100, 100, 420, 300};
    // Taken in full, -1000 would put the right edge at -580, left of the left one. The held edges
    // stop short of that, and the corner that is not held stays where it was.
    const plat::Rect shrunk = resizedRect(start, Edges{false, false, true, true}, -1000, -1000);
    EXPECT_EQ(shrunk.left, 100);
    EXPECT_EQ(shrunk.top, 100);
    EXPECT_GT(shrunk.right, shrunk.left);
    EXPECT_GT(shrunk.bottom, shrunk.top);
}

} // namespace
} // namespace x11
