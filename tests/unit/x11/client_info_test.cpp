// A client's size hints as the frame sizes the machine allows its window.
#include "client_info.h"

#include <gtest/gtest.h>

#include <ostream>

namespace x11 {
namespace {

// The sizes are the client's own, while expected is in frame sizes, where 0 means no limit. A case
// fills in sizes even when flags doesn't announce them, which shows that an unannounced size is
// ignored.
struct HintsCase {
    const char* name;
    uint32_t flags;
    int minWidth, minHeight, maxWidth, maxHeight;
    plat::SizeLimits expected;
};

std::ostream& operator<<(std::ostream& out, const HintsCase& c)
{
    return out << c.name;
}

class SizeHints : public testing::TestWithParam<HintsCase> {};

// In a sizing frame with a caption: 8 wider and 27 taller than the client.
TEST_P(SizeHints, GiveTheFrameSizesTheClientAllows)
{
    const HintsCase& c = GetParam();
    xcb_size_hints_t hints{};
    hints.flags = c.flags;
    hints.min_width = c.minWidth;
    hints.min_height = c.minHeight;
    hints.max_width = c.maxWidth;
    hints.max_height = c.maxHeight;
    // The first two extents add up to the 8 of the width (4 + 4), the last two to the 27 of the
    // height (23 + 4).
    const plat::SizeLimits limits = limitsFromHints(hints, FrameExtents{4, 4, 23, 4});
    EXPECT_EQ(limits.minWidth, c.expected.minWidth);
    EXPECT_EQ(limits.minHeight, c.expected.minHeight);
    EXPECT_EQ(limits.maxWidth, c.expected.maxWidth);
    EXPECT_EQ(limits.maxHeight, c.expected.maxHeight);
}

constexpr uint32_t kMin = XCB_ICCCM_SIZE_HINT_P_MIN_SIZE, kMax = XCB_ICCCM_SIZE_HINT_P_MAX_SIZE;

// A stated 500 by 350 becomes 508 by 377 with the frame added, and 900 by 700 becomes 908 by 727.
// A maximum whose width is 0 sets no limit in either direction, even with a height of 700. A
// negative minimum counts as 0, which leaves the frame alone: 8 by 27. 100000 is cut to 8192
// before the frame is added, hence 8200 by 8219.
INSTANTIATE_TEST_SUITE_P(
    Cases, SizeHints,
    testing::Values(HintsCase{"NoneStated", 0, 500, 350, 900, 700, {0, 0, 0, 0}},
                    HintsCase{"MinimumOnly", kMin, 500, 350, 900, 700, {508, 377, 0, 0}},
                    HintsCase{"MaximumOnly", kMax, 500, 350, 900, 700, {0, 0, 908, 727}},
                    HintsCase{"Both", kMin | kMax, 500, 350, 900, 700, {508, 377, 908, 727}},
                    HintsCase{"MaximumOfNothingStatesNone", kMax, 0, 0, 0, 700, {0, 0, 0, 0}},
                    HintsCase{"NegativeMinimumIsNone", kMin, -5, -5, 0, 0, {8, 27, 0, 0}},
                    HintsCase{"HugeSizesAreKeptWithinARectangle",
                              kMin | kMax,
                              100000,
                              100000,
                              100000,
                              100000,
                              {8200, 8219, 8200, 8219}}),
    [](const testing::TestParamInfo<HintsCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace x11
