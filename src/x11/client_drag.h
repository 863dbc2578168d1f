// _NET_WM_MOVERESIZE: a program that draws its own title bar and edges asks the window manager to
// move or size its window from where the person pressed the button.
#pragma once

#include "hit_test.h"

#include <cstdint>
#include <optional>

namespace x11 {

struct ClientDrag {
    bool move = false; // else a size, by the edges
    Edges edges;
};

// The drag a _NET_WM_MOVERESIZE direction asks for; nullopt for the keyboard's move and size,
// which the machine has no use for, and for a cancel or a direction it does not know.
std::optional<ClientDrag> clientDragFor(uint32_t direction);

// The direction that cancels a drag begun so.
constexpr uint32_t kMoveResizeCancel = 11;

} // namespace x11
