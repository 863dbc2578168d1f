// The window manager's arithmetic: what a ConfigureRequest asks, and the rectangle it gives.
#include "geometry.h"

#include <gtest/gtest.h>

namespace x11 {
namespace {

struct ConfigureCase {
    const char* name;
    uint16_t mask;
    int16_t x, y;
    uint16_t width, height;
    plat::Rect expected;
};

std::ostream& operator<<(std::ostream& out, const ConfigureCase& c)
{
    return out << c.name;
}

class Configure : public testing::TestWithParam<ConfigureCase> {};

// A window at 100,50 of 200 x 100.
TEST_P(Configure, MovesAndSizesOnlyWhatTheClientAsked)
{
    const ConfigureCase& c = GetParam();
    xcb_configure_request_event_t request{};
    request.value_mask = c.mask;
    request.x = c.x;
    request.y = c.y;
    request.width = c.width;
    request.height = c.height;
    request.border_width = 7;
    EXPECT_EQ(configuredRect({100, 50, 300, 150}, configureAsked(request)), c.expected);
}

constexpr uint16_t kX = XCB_CONFIG_WINDOW_X, kY = XCB_CONFIG_WINDOW_Y, kW = XCB_CONFIG_WINDOW_WIDTH,
                   kH = XCB_CONFIG_WINDOW_HEIGHT;

INSTANTIATE_TEST_SUITE_P(
    Requests, Configure,
    testing::Values(ConfigureCase{"Nothing", 0, 1, 2, 3, 4, {100, 50, 300, 150}},
                    ConfigureCase{"OnlyTheBorderAndStacking",
                                  XCB_CONFIG_WINDOW_BORDER_WIDTH | XCB_CONFIG_WINDOW_STACK_MODE,
                                  1,
                                  2,
                                  3,
                                  4,
                                  {100, 50, 300, 150}},
                    ConfigureCase{"LeftKeepsTheWidth", kX, 10, 0, 0, 0, {10, 50, 210, 150}},
                    ConfigureCase{"TopKeepsTheHeight", kY, 0, -20, 0, 0, {100, -20, 300, 80}},
                    ConfigureCase{"WidthKeepsTheCorner", kW, 0, 0, 50, 0, {100, 50, 150, 150}},
                    ConfigureCase{"HeightKeepsTheCorner", kH, 0, 0, 0, 30, {100, 50, 300, 80}},
                    ConfigureCase{"Everything", kX | kY | kW | kH, 5, 6, 70, 80, {5, 6, 75, 86}}),
    [](const testing::TestParamInfo<ConfigureCase>& info) { return std::string(info.param.name); });

struct OnScreenCase {
    const char* name;
    plat::Rect rect;
    plat::Rect expected;
};

std::ostream& operator<<(std::ostream& out, const OnScreenCase& c)
{
    return out << c.name;
}

class OnScreen : public testing::TestWithParam<OnScreenCase> {};

// A screen of 640 x 480.
TEST_P(OnScreen, MovesAWindowBackOntoTheScreenKeepingItsSize)
{
    const OnScreenCase& c = GetParam();
    EXPECT_EQ(keptOnScreen(c.rect, 640, 480), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rects, OnScreen,
    testing::Values(OnScreenCase{"Inside", {10, 20, 210, 120}, {10, 20, 210, 120}},
                    OnScreenCase{"FarLeftAndAbove", {-5000, -5000, -4800, -4900}, {0, 0, 200, 100}},
                    OnScreenCase{
                        "PastTheRightAndBottom", {600, 400, 800, 500}, {440, 380, 640, 480}},
                    OnScreenCase{"LargerThanTheScreen", {-50, 30, 750, 530}, {0, 0, 800, 500}}),
    [](const testing::TestParamInfo<OnScreenCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace x11
