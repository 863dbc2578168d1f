// Every edge of a window within a 16-bit coordinate, left <= right and top <= bottom, as X and
// the session record hold them: the rule itself, and the machine taking a host window's
// geometry by it, so that the display and the record give the same rectangle.
#include "core/machine_fixture.h"
#include "desktop.h"

#include <climits>

namespace plat::test {
namespace {

struct EdgesCase {
    const char* name;
    Rect asked;
    Rect kept;
};

std::ostream& operator<<(std::ostream& out, const EdgesCase& c)
{
    return out << c.name;
}

class Edges : public testing::TestWithParam<EdgesCase> {};

TEST_P(Edges, StayWithinSixteenBits)
{
    EXPECT_EQ(Desktop::withinCoordinates(GetParam().asked), GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(
    Rectangles, Edges,
    testing::Values(
        EdgesCase{"Inside", {10, 20, 410, 320}, {10, 20, 410, 320}},
        EdgesCase{"AtTheLimits", {-32768, -32768, 32767, 32767}, {-32768, -32768, 32767, 32767}},
        EdgesCase{"LeftBeyond", {-32772, 0, -32372, 100}, {-32768, 0, -32368, 100}},
        EdgesCase{"TopBeyond", {0, -40000, 100, -39700}, {0, -32768, 100, -32468}},
        EdgesCase{"RightBeyond", {32700, 0, 33100, 100}, {32367, 0, 32767, 100}},
        EdgesCase{"BottomBeyond", {0, 32767, 100, 33067}, {0, 32467, 100, 32767}},
        EdgesCase{"WiderThanTheRange", {-40000, 10, 40000, 310}, {-32768, 10, 32767, 310}},
        EdgesCase{"RightBeforeLeft", {4464, -4464, 12, 40}, {4464, -4464, 4464, 40}},
        EdgesCase{"BottomBeforeTop", {0, 50, 100, 10}, {0, 50, 100, 50}},
        EdgesCase{"EmptyBeyond", {40000, 40000, 40000, 40000}, {32767, 32767, 32767, 32767}},
        EdgesCase{
            "ExtremesOfInt", {INT_MIN, INT_MIN, INT_MAX, INT_MAX}, {-32768, -32768, 32767, 32767}}),
    [](const testing::TestParamInfo<EdgesCase>& info) { return info.param.name; });

// A host window as a display hands it to the machine: its frame where its program asked, and
// the client size that a ConfigureRequest asks for later.
struct HostEdgesCase {
    const char* name;
    ScreenPoint client;                // where the program put its window (its frame's corner)
    ClientSize size;                   // the client area asked at the start
    std::optional<ClientSize> resized; // the client area its program asks for afterwards
    Rect kept;
};

std::ostream& operator<<(std::ostream& out, const HostEdgesCase& c)
{
    return out << c.name;
}

class HostEdges : public MachineTest, public testing::WithParamInterface<HostEdgesCase> {};

TEST_P(HostEdges, AreKeptAsTheRecordHoldsThem)
{
    const HostEdgesCase& c = GetParam();
    Machine& m = boot();
    HostWindowInfo info;
    info.client = 7;
    info.title = "placed";
    info.clientPosition = c.client;
    info.clientWidth = c.size.width;
    info.clientHeight = c.size.height;
    const uint16_t hwnd = m.adoptHostWindow(info);
    ASSERT_NE(hwnd, 0);
    if (c.resized) {
        HostWindowChange change;
        change.clientSize = c.resized;
        m.changeHostWindow(7, change);
    }
    for (const WindowView& window : m.desktop().windows) {
        if (window.handle != hwnd) continue;
        EXPECT_EQ(window.rect, c.kept);
        EXPECT_EQ(window.normalRect, c.kept);
        return;
    }
    FAIL() << "the window is not on the desktop";
}

// A frame is its client area with 4 pixels of frame about it and a caption of 19 more above.
INSTANTIATE_TEST_SUITE_P(
    Frames, HostEdges,
    testing::Values(
        HostEdgesCase{"PlacedInside", {10, 10}, {100, 80}, std::nullopt, {10, 10, 118, 117}},
        // The frame stands within the range of coordinates, at its edges too.
        HostEdgesCase{"PlacedAtTheLeftmostPixel",
                      {-32768, -32768},
                      {100, 80},
                      std::nullopt,
                      {-32768, -32768, -32660, -32661}},
        HostEdgesCase{"PlacedAtTheRightmostPixel",
                      {32767, 32786},
                      {100, 80},
                      std::nullopt,
                      {32659, 32660, 32767, 32767}},
        HostEdgesCase{"GrownPastTheRight",
                      {32000, 10},
                      {100, 80},
                      ClientSize{7992, 80},
                      {24767, 10, 32767, 117}}),
    [](const testing::TestParamInfo<HostEdgesCase>& info) { return info.param.name; });

} // namespace
} // namespace plat::test
