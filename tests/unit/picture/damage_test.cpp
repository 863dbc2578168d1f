// Painting only what changed: the parts of a window that damageBetween names, painted over the
// window as it was, give the very pixels of the window painted whole as it is now. And a window
// that only gains or loses the focus is not painted inside: Program Manager's groups keep what
// they show when another window takes the focus.
#include "cairo_screen.h"
#include "picture/cairo_canvas.h"
#include "picture/child_windows.h"
#include "picture/damage.h"
#include "picture/draw.h"
#include "picture/layout.h"
#include "picture_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

using namespace picture::testing;
using picture::CairoCanvas;

constexpr uint32_t kChildStyle = 0x00CF0000; // WS_OVERLAPPEDWINDOW, as an MDI child has it

plat::PaintView paintedIcon(plat::Rect at, uint32_t argb)
{
    plat::PaintView icon;
    icon.kind = plat::PaintKind::Icon;
    icon.rect = at;
    icon.icon = solidIcon(argb);
    return icon;
}

plat::PaintView paintedText(plat::Rect at, std::string text)
{
    plat::PaintView label;
    label.rect = at;
    label.text = std::move(text);
    label.format = 0x1; // DT_CENTER
    return label;
}

plat::ControlView group(std::string title, plat::Rect rect, uint32_t argb)
{
    plat::ControlView child = control("PMGroup", std::move(title), kChildStyle, rect);
    const int left = rect.left + 10, top = rect.top + 30;
    // The items stand in the same coordinates as rect, not relative to the group, so they don't
    // follow when a case changes rect alone. The second icon's colour is argb with red, green and
    // blue inverted and alpha kept: 0xFF00FF00 gives 0xFFFF00FF.
    child.painted = {paintedIcon({left, top, left + 32, top + 32}, argb),
                     paintedText({left - 10, top + 34, left + 42, top + 48}, "Item"),
                     paintedIcon({left + 60, top, left + 92, top + 32}, argb ^ 0x00FFFFFF)};
    return child;
}

// A Program Manager: a menu bar, two overlapping groups (the upper one active), a group icon.
plat::WindowView programManager()
{
    plat::WindowView window = programWindow(0x0A10, "Program Manager");
    window.rect = {10, 10, 410, 330};
    window.active = true;
    window.menuBar = {"&File", "&Options", "&Window"};
    plat::ControlView minimized = control("PMGroup", "StartUp", kChildStyle, {30, 260, 62, 292});
    minimized.state = plat::ShowState::Minimized;
    plat::ControlView lower = group("Main", {20, 60, 260, 220}, 0xFF00FF00);
    plat::ControlView upper = group("Applications", {120, 100, 400, 250}, 0xFFFF0000);
    upper.active = true;
    upper.verticalBar = plat::ScrollBarView{0, 4, 0};
    // The cases pick the groups by their index here: 0 is StartUp, 1 is Main, 2 is Applications.
    // Main and Applications share the area from (120, 100) to (260, 220), so a change to Main is
    // also tested where Applications covers it.
    window.controls = {minimized, lower, upper};
    return window;
}

struct DamageCase {
    const char* name;
    std::function<void(plat::WindowView&)> change;
};

std::ostream& operator<<(std::ostream& out, const DamageCase& c)
{
    return out << c.name;
}

const DamageCase kCases[] = {
    {"nothing", [](plat::WindowView&) {}},
    {"focus lost",
     [](plat::WindowView& w) {
         w.active = false;
         w.controls[2].active = false;
     }},
    {"caption", [](plat::WindowView& w) { w.caption = "Program Manager - [Main]"; }},
    {"moved",
     [](plat::WindowView& w) {
         w.rect = {14, 12, 414, 332};
     }},
    {"menu title", [](plat::WindowView& w) { w.menuBar[1] = "&Help"; }},
    {"menu bar gone", [](plat::WindowView& w) { w.menuBar.clear(); }},
    {"an icon of a group",
     [](plat::WindowView& w) { w.controls[1].painted[0].icon = solidIcon(0xFF0000FF); }},
    {"a group moved",
     [](plat::WindowView& w) {
         w.controls[1].rect = {40, 70, 280, 230};
     }},
    {"another group active",
     [](plat::WindowView& w) {
         w.controls[2].active = false;
         w.controls[1].active = true;
     }},
    {"a group's title", [](plat::WindowView& w) { w.controls[0].text = "Games"; }},
    {"a group more",
     [](plat::WindowView& w) {
         w.controls.push_back(group("Games", {60, 120, 200, 240}, 0xFF00FFFF));
     }},
    {"minimized",
     [](plat::WindowView& w) {
         // The new place is 32 x 32 and wholly below the old window, which ended at row 330, so
         // the damage has to reach outside the old rectangle.
         w.state = plat::ShowState::Minimized;
         w.rect = {21, 405, 53, 437};
     }},
    {"a group scrolled",
     [](plat::WindowView& w) {
         plat::ControlView& applications = w.controls[2];
         applications.verticalBar->position = 2;
         // The items' rectangles are moved by hand along with the position. The first icon goes
         // from rows 130 to 162 up to rows 90 to 122, which puts part of it above the group's top
         // edge at 100.
         for (plat::PaintView& item : applications.painted) {
             item.rect.top -= 40;
             item.rect.bottom -= 40;
         }
     }},
    {"the window's scroll bar",
     [](plat::WindowView& w) {
         w.verticalBar = plat::ScrollBarView{0, 3, 1};
     }},
    {"restore place",
     [](plat::WindowView& w) {
         w.normalRect = {0, 0, 100, 100};
     }},
};

class Damage : public ::testing::TestWithParam<DamageCase> {};

void paintWhole(Screen& screen, const plat::WindowView& window)
{
    CairoCanvas canvas(screen.context(), {0, 0});
    picture::drawWindowView(canvas, window);
}

TEST_P(Damage, PaintedWhereItChangedGivesTheWholePainting)
{
    const plat::WindowView before = programManager();
    plat::WindowView after = before;
    GetParam().change(after);
    const plat::Rect bounds{0, 0, 640, 480};

    // The first screen keeps the old painting wherever the damage doesn't reach, so a changed
    // pixel that damageBetween misses shows up as a difference. Damage larger than needed still
    // passes here; the focus tests below are what limit it.
    Screen partly(640, 480), whole(640, 480);
    paintWhole(partly, before);
    {
        CairoCanvas canvas(partly.context(), {0, 0});
        canvas.paintOnly(picture::damageBetween(before, after, bounds));
        picture::drawWindowView(canvas, after);
    }
    // The old window is painted first here too. Nothing erases what a moved or minimized window
    // leaves behind, such as columns 10 to 13 after the move by 4, so both screens have to start
    // from it.
    paintWhole(whole, before);
    paintWhole(whole, after);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            ASSERT_EQ(partly.pixel(x, y), whole.pixel(x, y)) << "at " << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(Changes, Damage, ::testing::ValuesIn(kCases), [](const auto& info) {
    // GoogleTest takes letters, digits and underscores in a test name, so "a group's title"
    // becomes a_group_s_title. Two cases must not end up with the same name.
    std::string name = info.param.name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
});

bool overlaps(const plat::Rect& a, const plat::Rect& b)
{
    // The edges are compared strictly, as right and bottom are one past the rectangle: one that
    // ends at column 100 doesn't overlap one that starts there.
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

TEST(DamageOfTheFocus, LeavesWhatTheGroupsShowUnpainted)
{
    plat::WindowView before = programManager();
    // Main must end before Applications starts, 115 against 120. Where they overlap, the frame of
    // Applications lies over Main's inside, and repainting that frame would count as painting
    // Main's contents.
    before.controls[1] = group("Main", {20, 60, 115, 250}, 0xFF00FF00); // beside the other one
    plat::WindowView after = before;
    after.active = false;
    after.controls[2].active = false;
    const std::vector<plat::Rect> damage = picture::damageBetween(before, after, after.rect);
    // With no damage the loop below would pass without checking anything.
    ASSERT_FALSE(damage.empty());
    for (const plat::ControlView& child : after.controls) {
        if (child.state == plat::ShowState::Minimized) continue;
        const plat::Rect inside = picture::layoutNonClient(picture::frameOfChild(child)).client;
        for (const plat::Rect& rect : damage)
            EXPECT_FALSE(overlaps(rect, inside)) << child.text << "'s contents are painted";
    }
}

TEST(DamageOfTheFocus, IsTheWholeWindowWhereItsKindIsNotToldApart)
{
    plat::WindowView box = messageBox(0x0B00, "Save this session?", 0x20, {"Yes", "No"});
    plat::WindowView asked = box;
    asked.boxText = "Save this session now?";
    const plat::Rect bounds = box.rect;
    // The text alone differs, yet the one rectangle expected is bounds itself; two equal views
    // give no damage for this kind of window either.
    EXPECT_EQ(picture::damageBetween(box, asked, bounds), std::vector<plat::Rect>{bounds});
    EXPECT_TRUE(picture::damageBetween(box, box, bounds).empty());
}

} // namespace
