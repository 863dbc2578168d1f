// The rectangles of the screen that the painters and the display clip to.
#pragma once

#include "views.h"

#include <algorithm>

namespace picture {

// Nothing of the screen lies inside it.
inline bool isEmpty(const plat::Rect& rect)
{
    return rect.right <= rect.left || rect.bottom <= rect.top;
}

// The rectangle where two overlap; empty where they do not.
inline plat::Rect intersection(const plat::Rect& a, const plat::Rect& b)
{
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

} // namespace picture
