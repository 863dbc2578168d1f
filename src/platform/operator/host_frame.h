// The frame the machine draws around a host program's window: a sizing frame and, under its top
// edge, the caption bar with the line below it. The platform owns its geometry: the machine places
// and sizes a host window's frame by it, the display places the client inside the frame and
// tells tools the extents by it, and the painter draws the same (a static_assert there ties
// the painter's metrics to these).
#pragma once

#include "views.h"

#include <algorithm>
#include <optional>

namespace plat {

// How far a frame reaches past its client on each side.
struct FrameExtents {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

constexpr int kHostSizingFrame = 4; // its black edges included
constexpr int kHostCaption = 19;    // the caption bar and the line under it
constexpr FrameExtents kHostFrame{kHostSizingFrame, kHostSizingFrame,
                                  kHostSizingFrame + kHostCaption, kHostSizingFrame};

struct ClientSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const ClientSize&, const ClientSize&) = default;
};

struct ScreenPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const ScreenPoint&, const ScreenPoint&) = default;
};

// A program's own size hints for its client (the minimum and maximum of WM_NORMAL_HINTS).
struct ClientSizeHints {
    std::optional<ClientSize> min; // nullopt: none given
    std::optional<ClientSize> max;
    friend bool operator==(const ClientSizeHints&, const ClientSizeHints&) = default;
};

// The smallest and largest frame a host window takes, from its program's size hints.
struct SizeLimits {
    int minWidth = 0;
    int minHeight = 0;
    int maxWidth = 0; // 0: no limit
    int maxHeight = 0;
    friend bool operator==(const SizeLimits&, const SizeLimits&) = default;
};

constexpr int kHostFrameAcross = kHostFrame.left + kHostFrame.right;
constexpr int kHostFrameDown = kHostFrame.top + kHostFrame.bottom;

// The frame around a client rectangle, on the screen.
inline constexpr Rect hostFrameAround(const Rect& client)
{
    return {client.left - kHostFrame.left, client.top - kHostFrame.top,
            client.right + kHostFrame.right, client.bottom + kHostFrame.bottom};
}

// The size of the client inside a frame, at least 1 x 1.
inline constexpr ClientSize hostClientSizeIn(const Rect& frame)
{
    return {std::max(1, frame.right - frame.left - kHostFrameAcross),
            std::max(1, frame.bottom - frame.top - kHostFrameDown)};
}

// The client inside a frame, on the screen.
inline constexpr Rect hostClientIn(const Rect& frame)
{
    const ClientSize size = hostClientSizeIn(frame);
    const int left = frame.left + kHostFrame.left;
    const int top = frame.top + kHostFrame.top;
    return {left, top, left + size.width, top + size.height};
}

// The frame resized for a client of that size: its top-left corner stays.
inline constexpr Rect hostFrameResized(const Rect& frame, ClientSize client)
{
    return {frame.left, frame.top, frame.left + client.width + kHostFrameAcross,
            frame.top + client.height + kHostFrameDown};
}

// The frame around a client of that size whose top-left corner is at `client`.
inline constexpr Rect hostFrameAt(ScreenPoint client, ClientSize size)
{
    return hostFrameAround({client.x, client.y, client.x + size.width, client.y + size.height});
}

// The smallest and largest frame, from the client's own size hints.
inline constexpr SizeLimits hostFrameLimits(const ClientSizeHints& hints)
{
    SizeLimits limits;
    if (hints.min) {
        limits.minWidth = hints.min->width + kHostFrameAcross;
        limits.minHeight = hints.min->height + kHostFrameDown;
    }
    if (hints.max) {
        limits.maxWidth = hints.max->width + kHostFrameAcross;
        limits.maxHeight = hints.max->height + kHostFrameDown;
    }
    return limits;
}

} // namespace plat
