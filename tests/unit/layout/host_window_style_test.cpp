// How the machine frames a host window, and where a host program's dialog first stands.
#include "host_window_style.h"

#include <gtest/gtest.h>

#include <ostream>

namespace plat {
namespace {

TEST(HostWindowStyle, EachKindOfWindowHasTheFrameItsStyleDraws)
{
    // A sizing frame and a dialog frame are both 4 wide, with the caption bar and its line.
    EXPECT_EQ(frameMarginsOf(hostWindowStyle(false, false)), (FrameMargins{4, 23, 4, 4}));
    EXPECT_EQ(frameMarginsOf(hostWindowStyle(true, false)), (FrameMargins{4, 23, 4, 4}));
    // No caption of ours where a program draws its own title bar: a thin border only.
    EXPECT_EQ(frameMarginsOf(hostWindowStyle(false, true)), (FrameMargins{1, 1, 1, 1}));
    EXPECT_EQ(frameMarginsOf(hostWindowStyle(true, true)), (FrameMargins{1, 1, 1, 1}));
}

struct PlacementCase {
    const char* name;
    int width, height;
    std::optional<Rect> owner;
    SizeLimits limits;
    Rect expected;
};

std::ostream& operator<<(std::ostream& out, const PlacementCase& c)
{
    return out << c.name;
}

class DialogPlacement : public testing::TestWithParam<PlacementCase> {};

// On a screen of 640 x 480.
TEST_P(DialogPlacement, CentresOnTheOwnerAndFitsTheScreen)
{
    const PlacementCase& c = GetParam();
    EXPECT_EQ(placeDialog(c.width, c.height, c.owner, 640, 480, c.limits), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DialogPlacement,
    testing::Values(
        PlacementCase{
            "CentredOnItsOwner", 200, 100, Rect{100, 100, 500, 400}, {}, {200, 200, 400, 300}},
        PlacementCase{
            "CentredOnTheScreenWithoutAnOwner", 200, 100, std::nullopt, {}, {220, 190, 420, 290}},
        PlacementCase{"PushedBackOnTheScreenFromTheRight",
                      200,
                      100,
                      Rect{500, 0, 700, 100},
                      {},
                      {440, 0, 640, 100}},
        PlacementCase{"PushedBackOnTheScreenFromAbove",
                      200,
                      100,
                      Rect{0, -300, 200, -100},
                      {},
                      {0, 0, 200, 100}},
        PlacementCase{"LargerThanTheScreenIsMadeTheScreensSize",
                      1104,
                      883,
                      Rect{100, 100, 500, 400},
                      {},
                      {0, 0, 640, 480}},
        PlacementCase{"NeverBelowItsMinimumSize",
                      1104,
                      883,
                      Rect{100, 100, 500, 400},
                      SizeLimits{700, 500, 0, 0},
                      {0, 0, 700, 500}},
        PlacementCase{"WiderThanTheScreenKeepsItsHeight",
                      1104,
                      227,
                      Rect{96, 77, 504, 404},
                      {},
                      {0, 127, 640, 354}}),
    [](const testing::TestParamInfo<PlacementCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace plat
