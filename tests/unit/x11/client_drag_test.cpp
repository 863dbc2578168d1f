// The drags a program that draws its own frame asks for with _NET_WM_MOVERESIZE.
#include "client_drag.h"

#include <gtest/gtest.h>

namespace x11 {
namespace {

TEST(ClientDrag, EachDirectionMovesItsEdgesOrTheWindow)
{
    const Edges none{};
    const Edges left{true, false, false, false}, top{false, true, false, false},
        right{false, false, true, false}, bottom{false, false, false, true};
    const auto both = [](Edges a, Edges b) {
        return Edges{a.left || b.left, a.top || b.top, a.right || b.right, a.bottom || b.bottom};
    };
    const Edges expected[] = {both(top, left),     top,    both(top, right),   right,
                              both(bottom, right), bottom, both(bottom, left), left};
    for (uint32_t direction = 0; direction < 8; ++direction) {
        const std::optional<ClientDrag> drag = clientDragFor(direction);
        ASSERT_TRUE(drag) << direction;
        EXPECT_FALSE(drag->move) << direction;
        EXPECT_EQ(drag->edges, expected[direction]) << direction;
    }
    ASSERT_TRUE(clientDragFor(8));
    EXPECT_TRUE(clientDragFor(8)->move);
    EXPECT_EQ(clientDragFor(8)->edges, none);
    // The keyboard's size and move, the cancel, and what the protocol does not define.
    for (uint32_t direction : {9u, 10u, kMoveResizeCancel, 12u, 0xFFFFFFFFu})
        EXPECT_FALSE(clientDragFor(direction)) << direction;
}

} // namespace
} // namespace x11
