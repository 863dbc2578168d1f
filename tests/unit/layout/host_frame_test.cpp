// A host window's frame: the conversions between a host program's client and the frame the
// machine draws around it.
#include "host_frame.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

namespace {

using plat::ClientSize;
using plat::ClientSizeHints;
using plat::Rect;
using plat::SizeLimits;

// Checks the arithmetic that leads from a client rectangle to its frame and back, then what builds
// on it: size limits, the frame for each kind of window, and a dialog's first place. Rectangles
// are left, top, right, bottom, with right and bottom exclusive, so a size is a plain difference.
// Most tests run over a table of named cases, and the expected numbers follow from the four frame
// edges checked first.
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

// GoogleTest finds this operator through the type's namespace and prints the name in a failure
// instead of the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const FrameCase& c)
{
    return out << c.name;
}

class FrameAroundClient : public testing::TestWithParam<FrameCase> {};

TEST_P(FrameAroundClient, AndTheClientInsideItAgain)
{
    const FrameCase& c = GetParam();
    // One pair of rectangles is checked in both directions, so the two conversions must undo each
    // other exactly. For AnXterm, 4 - 4 and 23 - 23 give the corner 0, 0, while 488 + 4 and 339 +
    // 4 give 492, 343.
    EXPECT_EQ(plat::hostFrameAround(c.client), c.frame);
    EXPECT_EQ(plat::hostClientIn(c.frame), c.client);
    EXPECT_EQ(plat::hostClientSizeIn(c.frame),
              (ClientSize{c.client.right - c.client.left, c.client.bottom - c.client.top}));
    // Rebuilds the frame from the client's corner and size alone; the corner passed in is the
    // client's, not the frame's.
    EXPECT_EQ(plat::hostFrameAt({c.client.left, c.client.top}, plat::hostClientSizeIn(c.frame)),
              c.frame);
}

// Negative coordinates are kept as they are: a client at -50, -10 has its frame at -54, -33, with
// no clamping to the screen.
INSTANTIATE_TEST_SUITE_P(
    Clients, FrameAroundClient,
    testing::Values(FrameCase{"AnXterm", {4, 23, 488, 339}, {0, 0, 492, 343}},
                    FrameCase{"OnePixel", {100, 100, 101, 101}, {96, 77, 105, 105}},
                    FrameCase{"PastTheTopLeft", {-50, -10, 150, 90}, {-54, -33, 154, 94}}),
    [](const testing::TestParamInfo<FrameCase>& info) { return std::string(info.param.name); });

TEST(HostFrame, AFrameTooSmallForItsEdgesHoldsAOnePixelClient)
{
    // The frame is 2 x 2, but its edges need 8 across and 27 down. The size would be -6 x -25, so
    // each side is raised to 1.
    EXPECT_EQ(plat::hostClientSizeIn({10, 10, 12, 12}), (ClientSize{1, 1}));
    // The client still starts 4 and 23 past the frame's corner, and so lies outside this tiny
    // frame. The round trip above therefore holds only for clients of at least one pixel each way.
    EXPECT_EQ(plat::hostClientIn({10, 10, 12, 12}), (Rect{14, 33, 15, 34}));
}

TEST(HostFrame, AResizedFrameKeepsItsTopLeftCorner)
{
    // The new size is the client's, so the edges are added: 30 + 200 + 8 = 238 and 40 + 100 + 27 =
    // 167. The old right and bottom have no part in the result.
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

// The hints: minimum, maximum, steps, base; the limits: least, most, base and steps of the frame.
INSTANTIATE_TEST_SUITE_P(
    Hints, FrameLimits,
    testing::Values(
        LimitsCase{"None", {}, {}},
        LimitsCase{"AMinimum", {ClientSize{100, 50}, {}, {}, {}}, {108, 77, 0, 0, 0, 0, 0, 0}},
        LimitsCase{"AZeroMinimumStillHoldsTheFrame",
                   {ClientSize{0, 0}, {}, {}, {}},
                   {8, 27, 0, 0, 0, 0, 0, 0}},
        LimitsCase{"AMaximum", {{}, ClientSize{300, 200}, {}, {}}, {0, 0, 308, 227, 0, 0, 0, 0}},
        LimitsCase{
            "Both", {ClientSize{10, 10}, ClientSize{10, 10}, {}, {}}, {18, 37, 18, 37, 0, 0, 0, 0}},
        // A terminal's character cell over its own base size, in the frame's terms.
        LimitsCase{"StepsOverABase",
                   {{}, {}, ClientSize{6, 13}, ClientSize{4, 4}},
                   {0, 0, 0, 0, 12, 31, 6, 13}},
        // Without a base size the minimum is the base.
        LimitsCase{"StepsOverTheMinimum",
                   {ClientSize{20, 10}, {}, ClientSize{9, 22}, {}},
                   {28, 37, 0, 0, 28, 37, 9, 22}},
        LimitsCase{"ABaseWithoutStepsIsNoLimit", {{}, {}, {}, ClientSize{4, 4}}, {}}),
    [](const testing::TestParamInfo<LimitsCase>& info) { return std::string(info.param.name); });

struct GravityCase {
    const char* name;
    plat::HostGravity gravity;
    plat::ScreenPoint client; // where the client asked to stand, its border outside it
    int border;
    Rect frame;
};

std::ostream& operator<<(std::ostream& out, const GravityCase& c)
{
    return out << c.name;
}

class FrameGravity : public testing::TestWithParam<GravityCase> {};

// A client of 200 x 100 on a screen of 640 x 480.
TEST_P(FrameGravity, PutsTheFramesPointWhereTheClientsWouldStand)
{
    const GravityCase& c = GetParam();
    EXPECT_EQ(plat::hostFrameByGravity(c.client, {200, 100}, c.border, c.gravity), c.frame);
}

using G = plat::HostGravity;
INSTANTIATE_TEST_SUITE_P(
    Gravities, FrameGravity,
    testing::Values(
        // `-geometry +0+0`: the frame's top-left corner at the screen's, its caption on it.
        GravityCase{"NorthWestAtTheCorner", G::NorthWest, {0, 0}, 0, {0, 0, 208, 127}},
        GravityCase{"NorthWestWithABorder", G::NorthWest, {10, 20}, 2, {10, 20, 218, 147}},
        // `-geometry -0-0`: the client's outer corner at the screen's, and so the frame's.
        GravityCase{"SouthEastAtTheCorner", G::SouthEast, {436, 376}, 2, {432, 353, 640, 480}},
        GravityCase{"NorthEast", G::NorthEast, {440, 0}, 0, {432, 0, 640, 127}},
        GravityCase{"SouthWest", G::SouthWest, {0, 380}, 0, {0, 353, 208, 480}},
        GravityCase{"CenterKeepsTheMiddle", G::Center, {220, 190}, 0, {216, 177, 424, 304}},
        GravityCase{"North", G::North, {220, 0}, 0, {216, 0, 424, 127}},
        GravityCase{"East", G::East, {440, 190}, 0, {432, 177, 640, 304}},
        // Static: the client itself stays where it is, the frame around it.
        GravityCase{"StaticKeepsTheClient", G::Static, {100, 100}, 2, {98, 79, 306, 206}}),
    [](const testing::TestParamInfo<GravityCase>& info) { return std::string(info.param.name); });

// The three flags choose the frame; the extents after them are the input margins and the expected
// results. In these lists the caption's 23 stands third, whereas a Rect has its top second.
struct KindCase {
    const char* name;
    bool dialog, undecorated, fullscreen;
    plat::FrameExtents frame;
    plat::FrameExtents invisible; // the client's own invisible margins
    plat::FrameExtents offsets;   // where its X window stands in the frame
};

std::ostream& operator<<(std::ostream& out, const KindCase& c)
{
    return out << c.name;
}

class FrameKinds : public testing::TestWithParam<KindCase> {};

TEST_P(FrameKinds, ReachAsFarAsTheirFrameAndPlaceTheClientPastItsMargins)
{
    const KindCase& c = GetParam();
    // The kind comes from the first two flags, and full screen is passed separately because it
    // removes every edge whatever the caption would have been.
    const plat::FrameExtents e =
        plat::hostFrameOf(plat::hostFrameKindFor(c.dialog, c.undecorated), c.fullscreen);
    EXPECT_EQ((Rect{e.left, e.top, e.right, e.bottom}),
              (Rect{c.frame.left, c.frame.top, c.frame.right, c.frame.bottom}));
    // Each offset is the frame's edge less the client's invisible margin on that side. In the
    // InvisibleMargins case the top gives 1 - 15 = -14 and the bottom 1 - 31 = -30, so a negative
    // offset puts the X window past the frame.
    const plat::FrameExtents o = plat::hostClientOffsets(e, c.invisible);
    EXPECT_EQ((Rect{o.left, o.top, o.right, o.bottom}),
              (Rect{c.offsets.left, c.offsets.top, c.offsets.right, c.offsets.bottom}));
    // A frame of that kind round a client, and the client in it again.
    const Rect client{100, 100, 300, 200};
    // Both calls must be given the same extents, or the client would come back shifted.
    EXPECT_EQ(plat::hostClientIn(plat::hostFrameAround(client, e), e), client);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, FrameKinds,
    testing::Values(
        // A sizing frame and a dialog frame are both 4 wide, with the caption bar and its line.
        KindCase{"AMainWindow", false, false, false, {4, 4, 23, 4}, {}, {4, 4, 23, 4}},
        KindCase{"ADialog", true, false, false, {4, 4, 23, 4}, {}, {4, 4, 23, 4}},
        // No caption of ours where a program draws its own title bar: a thin border only.
        KindCase{"OwnTitleBar", false, true, false, {1, 1, 1, 1}, {}, {1, 1, 1, 1}},
        KindCase{"ADialogWithItsOwnTitleBar", true, true, false, {1, 1, 1, 1}, {}, {1, 1, 1, 1}},
        KindCase{"TheWholeScreen", false, false, true, {}, {}, {}},
        // Shadows past the border lie outside the frame, which clips them.
        KindCase{"InvisibleMargins",
                 false,
                 true,
                 false,
                 {1, 1, 1, 1},
                 {23, 23, 15, 31},
                 {-22, -22, -14, -30}}),
    [](const testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

TEST(HostFrame, LimitsOfAThinBorderHoldOnlyTheBorder)
{
    EXPECT_EQ(plat::hostFrameLimits({ClientSize{100, 50}, {}, {}, {}}, plat::kHostBorderFrame),
              (SizeLimits{102, 52, 0, 0, 0, 0, 0, 0}));
}

struct PlacementCase {
    const char* name;
    ClientSize frame;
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
    // The size is settled before the place: it is cut to the screen but not below the minimum,
    // then centred, then moved so that the top left corner is on the screen.
    EXPECT_EQ(plat::hostDialogPlace(c.frame, c.owner, {640, 480}, c.limits), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DialogPlacement,
    testing::Values(
        PlacementCase{
            "CentredOnItsOwner", {200, 100}, Rect{100, 100, 500, 400}, {}, {200, 200, 400, 300}},
        PlacementCase{
            "CentredOnTheScreenWithoutAnOwner", {200, 100}, std::nullopt, {}, {220, 190, 420, 290}},
        PlacementCase{"PushedBackOnTheScreenFromTheRight",
                      {200, 100},
                      Rect{500, 0, 700, 100},
                      {},
                      {440, 0, 640, 100}},
        PlacementCase{"PushedBackOnTheScreenFromAbove",
                      {200, 100},
                      Rect{0, -300, 200, -100},
                      {},
                      {0, 0, 200, 100}},
        PlacementCase{"LargerThanTheScreenIsMadeTheScreensSize",
                      {1104, 883},
                      Rect{100, 100, 500, 400},
                      {},
                      {0, 0, 640, 480}},
        PlacementCase{"NeverBelowItsMinimumSize",
                      {1104, 883},
                      Rect{100, 100, 500, 400},
                      SizeLimits{700, 500, 0, 0, 0, 0, 0, 0},
                      {0, 0, 700, 500}},
        PlacementCase{"WiderThanTheScreenKeepsItsHeight",
                      {1104, 227},
                      Rect{96, 77, 504, 404},
                      {},
                      {0, 127, 640, 354}}),
    [](const testing::TestParamInfo<PlacementCase>& info) { return std::string(info.param.name); });

struct WindowPlaceCase {
    const char* name;
    Rect frame;
    SizeLimits limits;
    Rect expected;
};

std::ostream& operator<<(std::ostream& out, const WindowPlaceCase& c)
{
    return out << c.name;
}

class WindowPlacement : public testing::TestWithParam<WindowPlaceCase> {};

// A main window as it is first mapped, on a screen of 640 x 480.
TEST_P(WindowPlacement, FitsTheScreenWhenLargerThanIt)
{
    const WindowPlaceCase& c = GetParam();
    EXPECT_EQ(plat::hostWindowPlace(c.frame, {640, 480}, c.limits), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WindowPlacement,
    testing::Values(
        WindowPlaceCase{
            "AFrameThatFitsStaysEvenPartlyOff", {600, 400, 900, 600}, {}, {600, 400, 900, 600}},
        WindowPlaceCase{"LargerBothWaysIsTheScreen", {30, 30, 738, 554}, {}, {0, 0, 640, 480}},
        WindowPlaceCase{"TallerKeepsItsWidthAndComesUp", {30, 30, 330, 630}, {}, {30, 0, 330, 480}},
        WindowPlaceCase{"WiderMovesLeftAsFarAsItFits", {100, 50, 800, 250}, {}, {0, 50, 640, 250}},
        WindowPlaceCase{"NeverBelowItsMinimumSize",
                        {30, 30, 938, 654},
                        SizeLimits{700, 300, 0, 0},
                        {0, 0, 700, 480}}),
    [](const testing::TestParamInfo<WindowPlaceCase>& info) {
        return std::string(info.param.name);
    });

} // namespace
