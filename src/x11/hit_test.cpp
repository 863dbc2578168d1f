/*
 * Finds which part of a window lies under a point, and works out the rectangle that a drag of its
 * frame leads to. The test runs from the special cases to the general: outside, icon, caption
 * parts, client area, then sizing frame, and the first match wins. A hit on the frame carries the
 * set of edges to move, which resizedRect takes together with the distance dragged.
 */
#include "hit_test.h"

#include "picture/layout.h"

#include <windows.h>

#include <algorithm>

namespace x11 {
namespace {

// A sizing frame's corners reach this far along each edge, as Windows 3.1 sized them.
constexpr int kCornerReach = 23;
constexpr int kMinimumWidth = 100;
constexpr int kMinimumHeight = 27;

HitResult only(Hit hit, int index = -1)
{
    HitResult result;
    result.hit = hit;
    result.index = index;
    return result;
}

// Right and bottom are exclusive, so rectangles that touch never both claim a point, and an empty
// one claims none.
bool inside(const plat::Rect& r, int x, int y)
{
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

// The index means different things by kind: a place in the laid out button list for a message box,
// the control's id for a dialog. Where buttons overlap, the first listed wins.
HitResult boxButtonAt(const plat::WindowView& window, int x, int y)
{
    if (window.kind == plat::WindowKind::MessageBox) {
        const std::vector<plat::Rect> buttons = picture::layoutMessageBoxButtons(window);
        for (std::size_t i = 0; i < buttons.size(); ++i)
            if (inside(buttons[i], x, y)) return only(Hit::BoxButton, int(i));
    }
    if (window.kind == plat::WindowKind::Dialog) {
        for (const plat::ControlView& control : window.controls)
            if (control.className == "BUTTON" && inside(control.rect, x, y))
                return only(Hit::BoxButton, control.id);
    }
    return only(Hit::Client);
}

} // namespace

HitResult hitTest(const plat::WindowView& window, const plat::Rect& bounds, int x, int y)
{
    if (!inside(bounds, x, y)) return {};
    if (window.state == plat::ShowState::Minimized) return only(Hit::Icon);
    const picture::NonClientLayout layout = picture::layoutNonClient(window);
    const auto in = [&](const std::optional<plat::Rect>& r) { return r && inside(*r, x, y); };
    // The boxes are tested before the caption, so a point in both counts as the box. A part the
    // layout leaves out is an empty optional and cannot be hit.
    if (in(layout.systemBox)) return only(Hit::SystemBox);
    if (in(layout.minimizeButton)) return only(Hit::MinimizeButton);
    if (in(layout.maximizeButton)) return only(Hit::MaximizeButton);
    if (in(layout.caption)) return only(Hit::Caption);
    if (inside(layout.client, x, y)) return boxButtonAt(window, x, y);
    const plat::Rect& r = window.rect;
    // Only a window in its normal state can be sized by its frame; otherwise a point there ends as
    // Client.
    if (layout.frame == picture::FrameKind::Sizing && window.state == plat::ShowState::Normal) {
        const int f = layout.frameWidth;
        const bool onLeft = x < r.left + f, onRight = x >= r.right - f;
        const bool onTop = y < r.top + f, onBottom = y >= r.bottom - f;
        // A corner's part of the frame reaches along both of its edges.
        const bool nearLeft = x < r.left + kCornerReach, nearRight = x >= r.right - kCornerReach;
        const bool nearTop = y < r.top + kCornerReach, nearBottom = y >= r.bottom - kCornerReach;
        Edges edges;
        // With a frame width of 4 and the window's corner at 100, 50, the point 110, 51 is on the
        // top edge and within 23 of the left, so it moves both edges. At 130, 51 only the top
        // moves.
        edges.left = onLeft || (nearLeft && (onTop || onBottom));
        edges.right = onRight || (nearRight && (onTop || onBottom));
        edges.top = onTop || (nearTop && (onLeft || onRight));
        edges.bottom = onBottom || (nearBottom && (onLeft || onRight));
        if (edges != Edges{}) {
            HitResult result = only(Hit::SizingEdge);
            result.edges = edges;
            return result;
        }
    }
    return only(Hit::Client);
}

plat::Rect resizedRect(const plat::Rect& start, const Edges& edges, int dx, int dy)
{
    plat::Rect r = start;
    // Each moved edge is worked out from start, so dx and dy are the whole distance from there,
    // not a step since the last result. The opposite edge stays put at the minimum: dragging left
    // from 100 by 150 with right at 300 stops at 200, not 250.
    if (edges.left) r.left = std::min(start.left + dx, start.right - kMinimumWidth);
    if (edges.right) r.right = std::max(start.right + dx, start.left + kMinimumWidth);
    if (edges.top) r.top = std::min(start.top + dy, start.bottom - kMinimumHeight);
    if (edges.bottom) r.bottom = std::max(start.bottom + dy, start.top + kMinimumHeight);
    return r;
}

} // namespace x11
