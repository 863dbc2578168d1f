#include "picture/damage.h"

#include "picture/child_windows.h"
#include "picture/layout.h"

#include <algorithm>

namespace picture {
namespace {

bool isEmpty(const plat::Rect& r)
{
    return r.right <= r.left || r.bottom <= r.top;
}

plat::Rect intersection(const plat::Rect& a, const plat::Rect& b)
{
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

void add(std::vector<plat::Rect>& damage, const plat::Rect& rect)
{
    if (!isEmpty(rect)) damage.push_back(rect);
}

// The view with what is not drawn, or is told apart below, taken from `now`: if the two differ
// still, the window is painted whole.
plat::WindowView withToldApart(plat::WindowView drawn, const plat::WindowView& now)
{
    drawn.module = now.module;
    drawn.enabled = now.enabled;
    drawn.normalRect = now.normalRect;
    drawn.owner = now.owner;
    drawn.modal = now.modal;
    if (now.state != plat::ShowState::Minimized) {
        drawn.classIcon = now.classIcon; // drawn only as the icon of a minimized window
        if (now.kind == plat::WindowKind::Program) {
            drawn.caption = now.caption;
            drawn.active = now.active;
            drawn.menuBar = now.menuBar;
            if (drawn.controls.size() == now.controls.size()) drawn.controls = now.controls;
        }
    }
    return drawn;
}

bool differsOnlyInActivation(plat::ControlView drawn, const plat::ControlView& now)
{
    drawn.active = now.active;
    return drawn == now;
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
    if (withToldApart(drawn, now) != now) return {bounds};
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
