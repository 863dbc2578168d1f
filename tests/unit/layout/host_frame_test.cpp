// A host window's frame: the conversions between a host program's client and the frame the
// machine draws around it.
#include "host_frame.h"

#include <gtest/gtest.h>

namespace {

using plat::ClientSize;
using plat::ClientSizeHints;
using plat::Rect;
using plat::SizeLimits;

TEST(HostFrame, ReachesFourPastEachSideAndTheCaptionAboveTheClient)
{
    EXPECT_EQ(plat::kHostFrame.left, 4);
    EXPECT_EQ(plat::kHostFrame.right, 4);
    EXPECT_EQ(plat::kHostFrame.top, 23);
    EXPECT_EQ(plat::kHostFrame.bottom, 4);
}

struct FrameCase {
    const char* name;
    Rect client;
    Rect frame;
};

std::ostream& operator<<(std::ostream& out, const FrameCase& c)
{
    return out << c.name;
}

class FrameAroundClient : public testing::TestWithParam<FrameCase> {};

TEST_P(FrameAroundClient, AndTheClientInsideItAgain)
{
    const FrameCase& c = GetParam();
    EXPECT_EQ(plat::hostFrameAround(c.client), c.frame);
    EXPECT_EQ(plat::hostClientIn(c.frame), c.client);
    EXPECT_EQ(plat::hostClientSizeIn(c.frame),
              (ClientSize{c.client.right - c.client.left, c.client.bottom - c.client.top}));
    EXPECT_EQ(plat::hostFrameAt({c.client.left, c.client.top}, plat::hostClientSizeIn(c.frame)),
              c.frame);
}

INSTANTIATE_TEST_SUITE_P(
    Clients, FrameAroundClient,
    testing::Values(FrameCase{"AnXterm", {4, 23, 488, 339}, {0, 0, 492, 343}},
                    FrameCase{"OnePixel", {100, 100, 101, 101}, {96, 77, 105, 105}},
                    FrameCase{"PastTheTopLeft", {-50, -10, 150, 90}, {-54, -33, 154, 94}}),
    [](const testing::TestParamInfo<FrameCase>& info) { return std::string(info.param.name); });

TEST(HostFrame, AFrameTooSmallForItsEdgesHoldsAOnePixelClient)
{
    EXPECT_EQ(plat::hostClientSizeIn({10, 10, 12, 12}), (ClientSize{1, 1}));
    EXPECT_EQ(plat::hostClientIn({10, 10, 12, 12}), (Rect{14, 33, 15, 34}));
}

TEST(HostFrame, AResizedFrameKeepsItsTopLeftCorner)
{
    EXPECT_EQ(plat::hostFrameResized({30, 40, 100, 100}, {200, 100}), (Rect{30, 40, 238, 167}));
}

struct LimitsCase {
    const char* name;
    ClientSizeHints hints;
    SizeLimits limits;
};

std::ostream& operator<<(std::ostream& out, const LimitsCase& c)
{
    return out << c.name;
}

class FrameLimits : public testing::TestWithParam<LimitsCase> {};

TEST_P(FrameLimits, ComeFromTheClientsOwnHints)
{
    EXPECT_EQ(plat::hostFrameLimits(GetParam().hints), GetParam().limits);
}

INSTANTIATE_TEST_SUITE_P(
    Hints, FrameLimits,
    testing::Values(LimitsCase{"None", {}, {0, 0, 0, 0}},
                    LimitsCase{"AMinimum", {ClientSize{100, 50}, {}}, {108, 77, 0, 0}},
                    LimitsCase{
                        "AZeroMinimumStillHoldsTheFrame", {ClientSize{0, 0}, {}}, {8, 27, 0, 0}},
                    LimitsCase{"AMaximum", {{}, ClientSize{300, 200}}, {0, 0, 308, 227}},
                    LimitsCase{"Both", {ClientSize{10, 10}, ClientSize{10, 10}}, {18, 37, 18, 37}}),
    [](const testing::TestParamInfo<LimitsCase>& info) { return std::string(info.param.name); });

} // namespace
