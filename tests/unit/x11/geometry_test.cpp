// The window manager's arithmetic: what a ConfigureRequest asks, and the rectangle it gives.
#include "geometry.h"

#include <gtest/gtest.h>

namespace x11 {
namespace {

// The coordinates and sizes are filled in even where the mask leaves them out, because a request's
// unasked fields may hold anything and must not be used.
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
    // Set in each case, with or without its mask bit, to show that the border width never reaches
    // the rectangle.
    request.border_width = 7;
    // The rectangle is left, top, right, bottom, with right and bottom just past the window, so
    // 100,50,300,150 is 200 wide and 100 high.
    EXPECT_EQ(configuredRect({100, 50, 300, 150}, configureAsked(request)), c.expected);
}

constexpr uint16_t kX = XCB_CONFIG_WINDOW_X, kY = XCB_CONFIG_WINDOW_Y, kW = XCB_CONFIG_WINDOW_WIDTH,
                   kH = XCB_CONFIG_WINDOW_HEIGHT;

// A move must carry the far edge along: x = 10 gives a right edge of 10 + 200 = 210, and y = -20
// gives a bottom of 80. A new size leaves the corner alone: width 50 gives 100 + 50 = 150. When
// everything is asked, the new corner and the new size combine: 5 + 70 = 75 and 6 + 80 = 86.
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

// X reads the value list of a configure request by walking the mask from its lowest bit, so a
// value out of order would be taken for a different field.
TEST(GrantedConfigure, GivesTheValuesInTheOrderOfTheMasksBits)
{
    xcb_configure_request_event_t request{};
    request.x = -5;
    request.y = 7;
    request.width = 300;
    request.height = 200;
    request.border_width = 2;
    request.sibling = 0x400001;
    request.stack_mode = XCB_STACK_MODE_ABOVE;
    // All seven bits: x, y, width, height, border width, sibling and stacking mode, from the
    // lowest up.
    request.value_mask = 0x7F;
    ConfigureValues all = grantedValues(request);
    ASSERT_EQ(all.count, 7);
    // The list holds unsigned words, so the negative x must be sign-extended from its 16 bits: -5
    // becomes 0xFFFFFFFB, not 0x0000FFFB.
    EXPECT_EQ(
        std::vector<uint32_t>(all.values, all.values + 7),
        (std::vector<uint32_t>{uint32_t(-5), 7, 300, 200, 2, 0x400001, XCB_STACK_MODE_ABOVE}));

    // With two bits set the values are packed without gaps: the height moves to index 0 and the
    // stacking mode to index 1.
    request.value_mask = XCB_CONFIG_WINDOW_HEIGHT | XCB_CONFIG_WINDOW_STACK_MODE;
    ConfigureValues some = grantedValues(request);
    ASSERT_EQ(some.count, 2);
    EXPECT_EQ(some.values[0], 200u);
    EXPECT_EQ(some.values[1], uint32_t(XCB_STACK_MODE_ABOVE));
    request.value_mask = 0;
    EXPECT_EQ(grantedValues(request).count, 0);
}

// The ask holds x, y, width and height in that order, each optional; an empty one means that the
// client left it out.
struct ClientSizeCase {
    const char* name;
    ConfigureAsk ask;
    plat::ClientSize expected;
};

std::ostream& operator<<(std::ostream& out, const ClientSizeCase& c)
{
    return out << c.name;
}

class ClientSizeAsked : public testing::TestWithParam<ClientSizeCase> {};

// A client of 300 x 200 asks to be resized.
TEST_P(ClientSizeAsked, KeepsWhatItDidNotAskAndStaysOnTheScreensScale)
{
    EXPECT_EQ(askedClientSize({300, 200}, GetParam().ask), GetParam().expected);
}

// A missing side keeps its old value, and a position changes no size. Sides are held between 1 and
// 8192: 0 becomes 1, and 40000 becomes 8192.
INSTANTIATE_TEST_SUITE_P(
    Requests, ClientSizeAsked,
    testing::Values(ClientSizeCase{"Nothing", {}, {300, 200}},
                    ClientSizeCase{"APositionOnly", {10, 20, {}, {}}, {300, 200}},
                    ClientSizeCase{"AWidth", {{}, {}, 640, {}}, {640, 200}},
                    ClientSizeCase{"AHeight", {{}, {}, {}, 48}, {300, 48}},
                    ClientSizeCase{"Zero", {{}, {}, 0, 0}, {1, 1}},
                    ClientSizeCase{"Huge", {{}, {}, 65535, 40000}, {8192, 8192}}),
    [](const testing::TestParamInfo<ClientSizeCase>& info) {
        return std::string(info.param.name);
    });

// In expected, the first entry is the minimum and the second the maximum; an empty entry means
// that there is no such limit.
struct HintsCase {
    const char* name;
    uint32_t flags;
    int32_t minWidth, minHeight, maxWidth, maxHeight;
    plat::ClientSizeHints expected;
};

std::ostream& operator<<(std::ostream& out, const HintsCase& c)
{
    return out << c.name;
}

class SizeHints : public testing::TestWithParam<HintsCase> {};

TEST_P(SizeHints, BecomeTheClientsLimits)
{
    const HintsCase& c = GetParam();
    xcb_size_hints_t hints{};
    hints.flags = c.flags;
    hints.min_width = c.minWidth;
    hints.min_height = c.minHeight;
    hints.max_width = c.maxWidth;
    hints.max_height = c.maxHeight;
    EXPECT_EQ(sizeHintsOf(hints), c.expected);
}

constexpr uint32_t kMin = XCB_ICCCM_SIZE_HINT_P_MIN_SIZE, kMax = XCB_ICCCM_SIZE_HINT_P_MAX_SIZE;

// Numbers without their flag are ignored. Minimum sides are clamped one by one: -5 becomes 0, and
// 1 << 20, which is 1048576, becomes 8192. A maximum with a zero side is dropped as a whole, since
// 640 x 0 would leave the client no height at all.
INSTANTIATE_TEST_SUITE_P(
    Hints, SizeHints,
    testing::Values(
        HintsCase{"NoneFlagged", 0, 10, 10, 20, 20, {}},
        HintsCase{"AMinimum", kMin, 100, 50, 0, 0, {plat::ClientSize{100, 50}, {}, {}, {}}},
        HintsCase{
            "ANegativeMinimumIsNone", kMin, -5, -1, 0, 0, {plat::ClientSize{0, 0}, {}, {}, {}}},
        HintsCase{
            "AHugeMinimum", kMin, 1 << 20, 9000, 0, 0, {plat::ClientSize{8192, 8192}, {}, {}, {}}},
        HintsCase{"AMaximum", kMax, 0, 0, 640, 480, {{}, plat::ClientSize{640, 480}, {}, {}}},
        HintsCase{"AMaximumWithAZeroSideIsNone", kMax, 0, 0, 640, 0, {}},
        HintsCase{"Both",
                  kMin | kMax,
                  80,
                  60,
                  80,
                  60,
                  {plat::ClientSize{80, 60}, plat::ClientSize{80, 60}, {}, {}}}),
    [](const testing::TestParamInfo<HintsCase>& info) { return std::string(info.param.name); });

// Steps are the units a client wants to be resized in, and the base is the size they are counted
// from.
struct StepsCase {
    const char* name;
    uint32_t flags;
    int32_t widthStep, heightStep, baseWidth, baseHeight;
    std::optional<plat::ClientSize> step;
    std::optional<plat::ClientSize> base;
};

std::ostream& operator<<(std::ostream& out, const StepsCase& c)
{
    return out << c.name;
}

class ResizeSteps : public testing::TestWithParam<StepsCase> {};

TEST_P(ResizeSteps, AreReadWhereTheyMeanSomething)
{
    const StepsCase& c = GetParam();
    xcb_size_hints_t hints{};
    hints.flags = c.flags;
    hints.width_inc = c.widthStep;
    hints.height_inc = c.heightStep;
    hints.base_width = c.baseWidth;
    hints.base_height = c.baseHeight;
    // Minimum and maximum are not flagged in these cases, so just the step and the base are
    // compared.
    const plat::ClientSizeHints read = sizeHintsOf(hints);
    EXPECT_EQ(read.step, c.step);
    EXPECT_EQ(read.base, c.base);
}

constexpr uint32_t kSteps = XCB_ICCCM_SIZE_HINT_P_RESIZE_INC, kBase = XCB_ICCCM_SIZE_HINT_BASE_SIZE;
using Size = plat::ClientSize;

// A terminal with a 6 x 13 cell and a 4 x 4 base has 80 columns at a width of 4 + 80 * 6 = 484. A
// 1 x 1 step restricts nothing and is read as none, while 1 x 22 is kept because its height still
// counts. One zero, negative or huge side drops the whole step. A negative base side is raised to
// 0 and the other side stays: -4, 4 becomes 0, 4.
INSTANTIATE_TEST_SUITE_P(
    Hints, ResizeSteps,
    testing::Values(
        StepsCase{"ATerminalsCell", kSteps | kBase, 6, 13, 4, 4, Size{6, 13}, Size{4, 4}},
        StepsCase{"NotFlagged", 0, 6, 13, 4, 4, std::nullopt, std::nullopt},
        StepsCase{"OneByOneIsAnySize", kSteps, 1, 1, 0, 0, std::nullopt, std::nullopt},
        StepsCase{"OneSideOfOne", kSteps, 1, 22, 0, 0, Size{1, 22}, std::nullopt},
        StepsCase{"AZeroStepIsNone", kSteps, 0, 13, 0, 0, std::nullopt, std::nullopt},
        StepsCase{"ANegativeStepIsNone", kSteps, -6, 13, 0, 0, std::nullopt, std::nullopt},
        StepsCase{"AHugeStepIsNone", kSteps, 6, 1 << 20, 0, 0, std::nullopt, std::nullopt},
        StepsCase{"ANegativeBaseIsZero", kBase, 0, 0, -4, 4, std::nullopt, Size{0, 4}}),
    [](const testing::TestParamInfo<StepsCase>& info) { return std::string(info.param.name); });

TEST(Gravity, IsNorthWestUnlessTheHintsSayAnother)
{
    xcb_size_hints_t hints{};
    EXPECT_EQ(gravityOf(nullptr), plat::HostGravity::NorthWest);
    hints.win_gravity = XCB_GRAVITY_SOUTH_EAST;
    // The gravity is filled in but its flag is not set, so the field has to be ignored.
    EXPECT_EQ(gravityOf(&hints), plat::HostGravity::NorthWest);
    hints.flags = XCB_ICCCM_SIZE_HINT_P_WIN_GRAVITY;
    EXPECT_EQ(gravityOf(&hints), plat::HostGravity::SouthEast);
    hints.win_gravity = XCB_GRAVITY_STATIC;
    EXPECT_EQ(gravityOf(&hints), plat::HostGravity::Static);
    // Unmap (0) and numbers past Static name no place.
    for (uint32_t gravity : {0u, 11u, 0xffffffffu}) {
        // The flag is still set from above, so it is the number alone that sends these back to
        // NorthWest. Static is 10, which makes 11 the first number past the end.
        hints.win_gravity = gravity;
        EXPECT_EQ(gravityOf(&hints), plat::HostGravity::NorthWest) << gravity;
    }
}

// The position comes from the arguments; the hints decide only whether it was meant. Either flag
// is enough, and a negative coordinate is a valid answer, so nullopt is the one sign that nothing
// was asked.
TEST(AskedPosition, CountsOnlyWhenTheUserOrTheProgramSetIt)
{
    xcb_size_hints_t hints{};
    EXPECT_EQ(askedPosition(nullptr, 10, 20), std::nullopt);
    EXPECT_EQ(askedPosition(&hints, 10, 20), std::nullopt);
    hints.flags = XCB_ICCCM_SIZE_HINT_US_POSITION;
    EXPECT_EQ(askedPosition(&hints, 10, 20), (plat::ScreenPoint{10, 20}));
    hints.flags = XCB_ICCCM_SIZE_HINT_P_POSITION;
    EXPECT_EQ(askedPosition(&hints, -3, 0), (plat::ScreenPoint{-3, 0}));
}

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

// A window is moved, never shrunk. The one at 600,400 measures 200 x 100 and sticks out by 160 and
// 20, so it moves to 440,380. A window larger than the screen cannot fit, so its top left corner
// goes to 0,0 and the excess hangs over the right and bottom, which keeps its caption in reach.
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
