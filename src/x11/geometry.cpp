/*
 * Turns the fields and flags of X requests and size hints into plain values, and does the
 * rectangle arithmetic that goes with them. Nothing here talks to the server or keeps state, so a
 * result depends on the arguments alone. A configure request takes one of two paths: repacked
 * whole for the server, or reduced to optional values that are then applied to a rectangle or a
 * client size. Sizes from hints and asked client sizes are bounded by kLargestClient;
 * configuredRect bounds nothing.
 */
#include "geometry.h"

#include <algorithm>

namespace x11 {

ConfigureAsk configureAsked(const xcb_configure_request_event_t& request)
{
    // The event carries every field whatever the client set, so only the mask tells an asked value
    // from a filler.
    const uint16_t mask = request.value_mask;
    ConfigureAsk ask;
    if (mask & XCB_CONFIG_WINDOW_X) ask.x = request.x;
    if (mask & XCB_CONFIG_WINDOW_Y) ask.y = request.y;
    if (mask & XCB_CONFIG_WINDOW_WIDTH) ask.width = request.width;
    if (mask & XCB_CONFIG_WINDOW_HEIGHT) ask.height = request.height;
    return ask;
}

ConfigureValues grantedValues(const xcb_configure_request_event_t& request)
{
    ConfigureValues granted;
    uint32_t* values = granted.values;
    int& count = granted.count;
    const uint16_t mask = request.value_mask;
    // Values are packed without gaps: a mask of X and HEIGHT puts x in slot 0 and height in slot
    // 1. The tests must stay in ascending bit order, since the server pairs values with bits that
    // way. A negative x is sign-extended, and its low 16 bits still hold it.
    if (mask & XCB_CONFIG_WINDOW_X) values[count++] = uint32_t(request.x);
    if (mask & XCB_CONFIG_WINDOW_Y) values[count++] = uint32_t(request.y);
    if (mask & XCB_CONFIG_WINDOW_WIDTH) values[count++] = request.width;
    if (mask & XCB_CONFIG_WINDOW_HEIGHT) values[count++] = request.height;
    if (mask & XCB_CONFIG_WINDOW_BORDER_WIDTH) values[count++] = request.border_width;
    if (mask & XCB_CONFIG_WINDOW_SIBLING) values[count++] = request.sibling;
    if (mask & XCB_CONFIG_WINDOW_STACK_MODE) values[count++] = request.stack_mode;
    return granted;
}

plat::Rect configuredRect(plat::Rect rect, const ConfigureAsk& ask)
{
    // Position comes before size because the width and height below are measured from the new
    // corner. With left 10 and right 110, asking x 50 and width 200 gives 50 to 150, then 50 to
    // 250.
    if (ask.x) rect = {*ask.x, rect.top, *ask.x + rect.right - rect.left, rect.bottom};
    if (ask.y) rect = {rect.left, *ask.y, rect.right, *ask.y + rect.bottom - rect.top};
    if (ask.width) rect.right = rect.left + *ask.width;
    if (ask.height) rect.bottom = rect.top + *ask.height;
    return rect;
}

int clampedClientSide(int side)
{
    return std::clamp(side, 1, kLargestClient);
}

plat::ClientSize askedClientSize(plat::ClientSize current, const ConfigureAsk& ask)
{
    if (ask.width) current.width = clampedClientSide(*ask.width);
    if (ask.height) current.height = clampedClientSide(*ask.height);
    return current;
}

plat::ClientSizeHints sizeHintsOf(const xcb_size_hints_t& hints)
{
    plat::ClientSizeHints sizes;
    // A minimum may be 0 on a side, unlike a maximum.
    if (hints.flags & XCB_ICCCM_SIZE_HINT_P_MIN_SIZE)
        sizes.min = plat::ClientSize{std::clamp(hints.min_width, 0, kLargestClient),
                                     std::clamp(hints.min_height, 0, kLargestClient)};
    if ((hints.flags & XCB_ICCCM_SIZE_HINT_P_MAX_SIZE) && hints.max_width > 0 &&
        hints.max_height > 0)
        sizes.max = plat::ClientSize{clampedClientSide(hints.max_width),
                                     clampedClientSide(hints.max_height)};
    // A step of 1 is any size; one of a side's whole length or more is none either.
    if ((hints.flags & XCB_ICCCM_SIZE_HINT_P_RESIZE_INC) &&
        (hints.width_inc > 1 || hints.height_inc > 1) && hints.width_inc > 0 &&
        hints.height_inc > 0 && hints.width_inc < kLargestClient &&
        hints.height_inc < kLargestClient)
        sizes.step = plat::ClientSize{hints.width_inc, hints.height_inc};
    if (hints.flags & XCB_ICCCM_SIZE_HINT_BASE_SIZE)
        sizes.base = plat::ClientSize{std::clamp(hints.base_width, 0, kLargestClient),
                                      std::clamp(hints.base_height, 0, kLargestClient)};
    return sizes;
}

plat::HostGravity gravityOf(const xcb_size_hints_t* hints)
{
    // Values outside 1 to 10 would have no gravity to stand for, so they fall back too; the cast
    // relies on HostGravity using the protocol's numbers.
    if (!hints || !(hints->flags & XCB_ICCCM_SIZE_HINT_P_WIN_GRAVITY) || hints->win_gravity < 1 ||
        hints->win_gravity > 10)
        return plat::HostGravity::NorthWest;
    return plat::HostGravity(hints->win_gravity);
}

std::optional<plat::ScreenPoint> askedPosition(const xcb_size_hints_t* hints, int x, int y)
{
    if (!hints ||
        !(hints->flags & (XCB_ICCCM_SIZE_HINT_US_POSITION | XCB_ICCCM_SIZE_HINT_P_POSITION)))
        return std::nullopt;
    // The hints only say whether a position counts; the point itself is the caller's x and y.
    return plat::ScreenPoint{x, y};
}

plat::Rect keptOnScreen(plat::Rect rect, int screenWidth, int screenHeight)
{
    // The inner min pulls left by any overhang on the right, and the outer max stops that at the
    // left border. On a screen 640 wide, 600 to 700 moves by -60, -30 to 70 moves by 30, and 100
    // to 900 moves by -100, leaving its right part off screen.
    const int dx = std::max(std::min(0, screenWidth - rect.right), -rect.left);
    const int dy = std::max(std::min(0, screenHeight - rect.bottom), -rect.top);
    return {rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy};
}

} // namespace x11
