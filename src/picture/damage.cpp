#include "picture/damage.h"

#include "picture/child_windows.h"
#include "picture/layout.h"
#include "picture/rects.h"

#include <algorithm>
#include <tuple>

namespace picture {
namespace {

void add(std::vector<plat::Rect>& damage, const plat::Rect& rect)
{
    if (!isEmpty(rect)) damage.push_back(rect);
}

// Every field of the views is sorted below into what is drawn and what is not: a field added to
// them must be sorted too, or a change of it would not be painted.
static_assert(sizeof(plat::WindowView) == 336 && sizeof(plat::ControlView) == 232,
              "a field of the views is not sorted into what is drawn");

// What is drawn of a window and is not told apart below: where the two views differ in any of
// it, the window is painted whole. (Its module, whether it is enabled, where it goes when it is
// restored, its owner, whether its owner waits for it and when another program placed it are not
// drawn.)
bool sameInWhatIsNotToldApart(const plat::WindowView& a, const plat::WindowView& b)
{
    const auto drawn = [](const plat::WindowView& v) {
        return std::tie(v.handle, v.state, v.visible, v.rect, v.style, v.kind, v.waitsForUser,
                        v.boxText, v.boxIcon, v.buttons, v.hostClient, v.hostFrame, v.fullscreen,
                        v.verticalBar, v.horizontalBar);
    };
    if (drawn(a) != drawn(b)) return false;
    // A minimized window is its icon and title; the class icon is drawn only there.
    if (b.state == plat::ShowState::Minimized)
        return std::tie(a.caption, a.active, a.classIcon) ==
               std::tie(b.caption, b.active, b.classIcon);
    // A program's caption, menu bar and children are told apart; a box's or a dialog's are not.
    if (b.kind == plat::WindowKind::Program) return true;
    return std::tie(a.caption, a.active, a.menuBar, a.controls) ==
           std::tie(b.caption, b.active, b.menuBar, b.controls);
}

bool differsOnlyInActivation(const plat::ControlView& a, const plat::ControlView& b)
{
    const auto drawn = [](const plat::ControlView& c) {
        return std::tie(c.className, c.text, c.id, c.style, c.rect, c.icon, c.handle, c.visible,
                        c.checked, c.focused, c.listItems, c.listSelection, c.state, c.painted,
                        c.verticalBar, c.horizontalBar);
    };
    return a.active != b.active && drawn(a) == drawn(b);
}

// The children that look other than they did: a child that only gained or lost the activation
// its caption and frame, any other its place before and after, within the parent's client area.
void addChildDamage(std::vector<plat::Rect>& damage, const plat::WindowView& drawn,
                    const plat::WindowView& now, const plat::Rect& children)
{
    for (std::size_t i = 0; i < now.controls.size(); ++i) {
        const plat::ControlView& before = drawn.controls[i];
        const plat::ControlView& after = now.controls[i];
        if (before == after) continue;
        if (after.state != plat::ShowState::Minimized && differsOnlyInActivation(before, after)) {
            for (const plat::Rect& rect : nonClientOf(frameOfChild(after)))
                add(damage, intersection(rect, children));
            continue;
        }
        add(damage, intersection(drawnExtentOf(before), children));
        add(damage, intersection(drawnExtentOf(after), children));
    }
}

} // namespace

std::vector<plat::Rect> nonClientOf(const plat::WindowView& window)
{
    const plat::Rect& r = window.rect;
    const plat::Rect client = layoutNonClient(window).client;
    std::vector<plat::Rect> parts;
    add(parts, {r.left, r.top, r.right, client.top});
    add(parts, {r.left, client.top, client.left, client.bottom});
    add(parts, {client.right, client.top, r.right, client.bottom});
    add(parts, {r.left, client.bottom, r.right, r.bottom});
    return parts;
}

std::optional<plat::Rect> menuBarOf(const plat::WindowView& window)
{
    if (window.menuBar.empty()) return std::nullopt;
    const plat::Rect client = layoutNonClient(window).client;
    return intersection({client.left, client.top, client.right, client.top + kMenuBarHeight + 1},
                        client);
}

std::vector<plat::Rect> damageBetween(const plat::WindowView& drawn, const plat::WindowView& now,
                                      const plat::Rect& bounds)
{
    if (drawn == now) return {};
    if (!sameInWhatIsNotToldApart(drawn, now)) return {bounds};
    std::vector<plat::Rect> damage;
    if (drawn.caption != now.caption || drawn.active != now.active)
        for (const plat::Rect& rect : nonClientOf(now)) add(damage, rect);
    const plat::Rect client = layoutNonClient(now).client;
    if (drawn.menuBar.empty() != now.menuBar.empty()) {
        add(damage, client); // a bar came or went: what is under it stands elsewhere
        return damage;
    }
    plat::Rect children = client;
    if (const std::optional<plat::Rect> bar = menuBarOf(now)) {
        if (drawn.menuBar != now.menuBar) add(damage, *bar);
        children.top = bar->bottom;
    }
    if (drawn.controls.size() != now.controls.size())
        add(damage, children);
    else
        addChildDamage(damage, drawn, now, children);
    return damage;
}

} // namespace picture
