// What a point of the screen hits on a machine window, by the same geometry the painters use.
#pragma once

#include "views.h"

namespace x11 {

enum class Hit {
    Nothing,
    Client,
    Caption,
    SystemBox,
    MinimizeButton,
    MaximizeButton,
    SizingEdge, // with the edges it moves in `edges`
    Icon,
    BoxButton, // with its index in the box's buttons, or for a dialog the control's id
};

// Which edges a drag of the sizing frame moves.
struct Edges {
    bool left = false;
    bool top = false;
    bool right = false;
    bool bottom = false;
    friend bool operator==(const Edges&, const Edges&) = default;
};

struct HitResult {
    Hit hit = Hit::Nothing;
    Edges edges;
    int index = -1;
};

// `x` and `y` in screen coordinates; `bounds` is where the window's X window stands (for an
// icon, its cell with the title).
HitResult hitTest(const plat::WindowView& window, const plat::Rect& bounds, int x, int y);

// The window's rectangle after the user dragged a sizing edge by dx, dy, no smaller than the
// frame and caption need.
plat::Rect resizedRect(const plat::Rect& start, const Edges& edges, int dx, int dy);

} // namespace x11
