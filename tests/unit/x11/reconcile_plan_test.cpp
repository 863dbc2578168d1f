// The reconcile's plan: which windows are made, described again, painted and destroyed, from
// the frames on the screen and the desktop the machine shows.
#include "reconcile_plan.h"

#include <gtest/gtest.h>

namespace x11 {
namespace {

// Where a window and its frame stand unless a case says otherwise; a frame and a window that both
// keep it have not moved.
constexpr plat::Rect kAt{10, 10, 210, 110};

plat::WindowView window(uint16_t hwnd, plat::Rect rect = kAt, bool visible = true)
{
    plat::WindowView view;
    view.handle = hwnd;
    view.rect = rect;
    view.normalRect = rect;
    view.visible = visible;
    return view;
}

// The windows are listed topmost first, which decides who covers whom: in a list of 1 and 2,
// window 1 can hide window 2 but not the other way round.
plat::DesktopView desktopOf(std::vector<plat::WindowView> windows)
{
    plat::DesktopView desktop;
    desktop.width = 640;
    desktop.height = 480;
    desktop.windows = std::move(windows);
    return desktop;
}

// A frame on the screen as it was last drawn at kAt.
FrameNow shown(plat::Rect bounds = kAt)
{
    // The last flag tells that the frame has been drawn. AWindowNotDrawnYetIsPainted clears it and
    // gets a painting without a new description.
    return FrameNow{bounds, true, true};
}

// frames and windows are matched by handle: frames is what the screen has, windows what the
// machine shows now. dirty names windows whose content changed, and everything treats all of them
// so. Each step holds the handle, whether the window is made, described and painted, and its
// bounds.
struct PlanCase {
    const char* name;
    std::map<uint16_t, FrameNow> frames;
    std::vector<plat::WindowView> windows;
    std::set<uint16_t> dirty;
    bool everything;
    std::vector<WindowStep> steps;
    std::vector<uint16_t> gone;
};

std::ostream& operator<<(std::ostream& out, const PlanCase& c)
{
    return out << c.name;
}

class Reconcile : public testing::TestWithParam<PlanCase> {};

TEST_P(Reconcile, TouchesOnlyWhatChanged)
{
    const PlanCase& c = GetParam();
    const ReconcilePlan plan = planReconcile(c.frames, desktopOf(c.windows), c.dirty, c.everything);
    // Compared whole and in order: steps follow the desktop's list of windows, and an unchanged
    // window still has a step, with all three flags false. The handles in gone come in rising
    // order.
    EXPECT_EQ(plan.windows, c.steps);
    EXPECT_EQ(plan.gone, c.gone);
}

// Overlaps kAt only in part, so a window at kAt does not hide one standing here.
constexpr plat::Rect kMoved{50, 60, 250, 160};
// The whole desktop of desktopOf, so a visible window here hides those listed after it.
constexpr plat::Rect kWhole{0, 0, 640, 480};

// A window is described when it is new, dirty, moved or hidden since its frame was shown. Painting
// needs more: the window must be visible and not wholly covered by a visible one above it. So
// window 2 behind a window of 640 x 480 is made and described but not painted, even with
// everything set, while the same window under a hidden one is painted. Covering in part does not
// hold painting back.
INSTANTIATE_TEST_SUITE_P(
    Plans, Reconcile,
    testing::Values(PlanCase{"ANewWindowIsMadeAndPainted",
                             {},
                             {window(1)},
                             {},
                             false,
                             {{1, true, true, true, kAt}},
                             {}},
                    PlanCase{"AWindowAsItWasIsLeftAlone",
                             {{1, shown()}},
                             {window(1)},
                             {},
                             false,
                             {{1, false, false, false, kAt}},
                             {}},
                    PlanCase{"ADirtyWindowIsDescribedAndPainted",
                             {{1, shown()}},
                             {window(1)},
                             {1},
                             false,
                             {{1, false, true, true, kAt}},
                             {}},
                    PlanCase{"AMovedWindowIsPaintedWhereItStands",
                             {{1, shown()}},
                             {window(1, kMoved)},
                             {},
                             false,
                             {{1, false, true, true, kMoved}},
                             {}},
                    PlanCase{"AHiddenWindowChangesButIsNotPainted",
                             {{1, shown()}},
                             {window(1, kAt, false)},
                             {},
                             false,
                             {{1, false, true, false, kAt}},
                             {}},
                    PlanCase{"AWindowNotDrawnYetIsPainted",
                             {{1, FrameNow{kAt, true, false}}},
                             {window(1)},
                             {},
                             false,
                             {{1, false, false, true, kAt}},
                             {}},
                    PlanCase{"AWindowCoveredWholeWaitsToShow",
                             {{1, shown(kWhole)}},
                             {window(1, kWhole), window(2)},
                             {},
                             true,
                             {{1, false, true, true, kWhole}, {2, true, true, false, kAt}},
                             {}},
                    PlanCase{"AWindowCoveredInPartIsPainted",
                             {},
                             {window(1), window(2, kMoved)},
                             {},
                             false,
                             {{1, true, true, true, kAt}, {2, true, true, true, kMoved}},
                             {}},
                    PlanCase{"AHiddenWindowAboveCoversNothing",
                             {},
                             {window(1, kWhole, false), window(2)},
                             {},
                             false,
                             {{1, true, true, false, kWhole}, {2, true, true, true, kAt}},
                             {}},
                    PlanCase{"EverythingDescribesAndPaintsAll",
                             {{1, shown()}, {2, shown(kMoved)}},
                             {window(1), window(2, kMoved)},
                             {},
                             true,
                             {{1, false, true, true, kAt}, {2, false, true, true, kMoved}},
                             {}},
                    PlanCase{"AFrameWhoseWindowWentIsGone",
                             {{1, shown()}, {2, shown()}, {3, shown()}},
                             {window(2)},
                             {},
                             false,
                             {{2, false, false, false, kAt}},
                             {1, 3}}),
    [](const testing::TestParamInfo<PlanCase>& info) { return std::string(info.param.name); });

TEST(FrameBounds, AnIconsFrameHoldsItsTitleUnderIt)
{
    // An icon of 32 x 32 whose lower edge, at 432, leaves 48 rows of the screen for the title.
    plat::WindowView icon = window(1, {100, 400, 132, 432});
    icon.state = plat::ShowState::Minimized;
    // Long enough to be wider than the icon, so the frame has to grow on both sides and not just
    // downwards.
    icon.caption = "A rather long icon title";
    // The second argument is the screen's height. The frame keeps the icon's top and grows left,
    // right and down, but its bottom may not pass 480.
    const plat::Rect bounds = frameBoundsOf(icon, 480);
    EXPECT_LT(bounds.left, 100);
    EXPECT_GT(bounds.right, 132);
    EXPECT_EQ(bounds.top, 400);
    EXPECT_GT(bounds.bottom, 432);
    EXPECT_LE(bounds.bottom, 480);
    // A window that is not minimized has no title under it, so its frame is exactly its own
    // rectangle.
    EXPECT_EQ(frameBoundsOf(window(2, kMoved), 480), kMoved);
}

} // namespace
} // namespace x11
