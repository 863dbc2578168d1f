#include "client_drag.h"

namespace x11 {

std::optional<ClientDrag> clientDragFor(uint32_t direction)
{
    // The eight edges and corners, clockwise from the top left corner, then the move.
    switch (direction) {
    case 0: return ClientDrag{false, {true, true, false, false}};
    case 1: return ClientDrag{false, {false, true, false, false}};
    case 2: return ClientDrag{false, {false, true, true, false}};
    case 3: return ClientDrag{false, {false, false, true, false}};
    case 4: return ClientDrag{false, {false, false, true, true}};
    case 5: return ClientDrag{false, {false, false, false, true}};
    case 6: return ClientDrag{false, {true, false, false, true}};
    case 7: return ClientDrag{false, {true, false, false, false}};
    case 8: return ClientDrag{true, {}};
    }
    return std::nullopt;
}

} // namespace x11
