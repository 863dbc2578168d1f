#include "geometry.h"

#include <algorithm>

namespace x11 {

ConfigureAsk configureAsked(const xcb_configure_request_event_t& request)
{
    const uint16_t mask = request.value_mask;
    ConfigureAsk ask;
    if (mask & XCB_CONFIG_WINDOW_X) ask.x = request.x;
    if (mask & XCB_CONFIG_WINDOW_Y) ask.y = request.y;
    if (mask & XCB_CONFIG_WINDOW_WIDTH) ask.width = request.width;
    if (mask & XCB_CONFIG_WINDOW_HEIGHT) ask.height = request.height;
    return ask;
}

plat::Rect configuredRect(plat::Rect rect, const ConfigureAsk& ask)
{
    if (ask.x) rect = {*ask.x, rect.top, *ask.x + rect.right - rect.left, rect.bottom};
    if (ask.y) rect = {rect.left, *ask.y, rect.right, *ask.y + rect.bottom - rect.top};
    if (ask.width) rect.right = rect.left + *ask.width;
    if (ask.height) rect.bottom = rect.top + *ask.height;
    return rect;
}

plat::Rect keptOnScreen(plat::Rect rect, int screenWidth, int screenHeight)
{
    const int dx = std::max(std::min(0, screenWidth - rect.right), -rect.left);
    const int dy = std::max(std::min(0, screenHeight - rect.bottom), -rect.top);
    return {rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy};
}

} // namespace x11
