// The frame the machine draws around a host program's window: a sizing frame (a dialog's frame is
// as wide) and, under its top edge, the caption bar with the line below it; a thin border only
// around a program that draws its own title bar; nothing around one that has the whole screen. The
// platform owns its geometry: the machine places and sizes a host window's frame by it, the display
// places the client inside the frame and tells tools the extents by it, and the painter draws the
// same (a static_assert there ties the painter's metrics to these).
#pragma once

#include "views.h"

#include <algorithm>
#include <cstdint>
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

// A program's own size hints for its client (WM_NORMAL_HINTS): its minimum and maximum, and the
// steps it grows by (a terminal's or an editor's character cell) from its base size.
struct ClientSizeHints {
    std::optional<ClientSize> min; // nullopt: none given
    std::optional<ClientSize> max;
    std::optional<ClientSize> step; // both sides at least 1
    std::optional<ClientSize> base; // nullopt: the minimum is the base, as ICCCM says
    friend bool operator==(const ClientSizeHints&, const ClientSizeHints&) = default;
};

// The smallest and largest frame a host window takes, from its program's size hints, and the
// sizes between them that it takes: its base and a whole number of steps.
struct SizeLimits {
    int minWidth = 0;
    int minHeight = 0;
    int maxWidth = 0; // 0: no limit
    int maxHeight = 0;
    int baseWidth = 0; // the frame around the client's base size
    int baseHeight = 0;
    int stepWidth = 0; // 0: any size
    int stepHeight = 0;
    friend bool operator==(const SizeLimits&, const SizeLimits&) = default;
};

// The gravity a program's own position is meant by (ICCCM's win_gravity): the point of the frame
// that stands where its client's same point asked to; Static keeps the client itself there.
enum class HostGravity {
    NorthWest = 1,
    North,
    NorthEast,
    West,
    Center,
    East,
    SouthWest,
    South,
    SouthEast,
    Static,
};

constexpr int kHostBorder = 1; // the thin border of a window without our caption
constexpr FrameExtents kHostBorderFrame{kHostBorder, kHostBorder, kHostBorder, kHostBorder};

// A program's own title bar wins over a dialog's caption: it never gets two.
inline constexpr HostFrameKind hostFrameKindFor(bool dialog, bool undecorated)
{
    return undecorated ? HostFrameKind::Border
                       : (dialog ? HostFrameKind::Dialog : HostFrameKind::Sizing);
}

// How far the frame of that kind reaches past its client; nothing while the window has the
// whole screen, where its client covers its frame.
inline constexpr FrameExtents hostFrameOf(HostFrameKind kind, bool fullscreen = false)
{
    if (fullscreen) return {};
    return kind == HostFrameKind::Border ? kHostBorderFrame : kHostFrame;
}

// Where a client's own X window stands in its frame when the program draws invisible margins
// around what the person sees of it (_GTK_FRAME_EXTENTS): the frame's extents less those margins
// on each side, below 0 past the frame, which clips them.
inline constexpr FrameExtents hostClientOffsets(const FrameExtents& frame,
                                                const FrameExtents& invisible)
{
    return {frame.left - invisible.left, frame.right - invisible.right, frame.top - invisible.top,
            frame.bottom - invisible.bottom};
}

// What the person sees of a client's X window of that whole size, within its invisible margins;
// at least 1 x 1.
inline constexpr ClientSize hostVisibleSize(ClientSize whole, const FrameExtents& invisible)
{
    return {std::max(1, whole.width - invisible.left - invisible.right),
            std::max(1, whole.height - invisible.top - invisible.bottom)};
}

// The client's whole X window around what the person sees of it.
inline constexpr ClientSize hostWholeSize(ClientSize visible, const FrameExtents& invisible)
{
    return {visible.width + invisible.left + invisible.right,
            visible.height + invisible.top + invisible.bottom};
}

constexpr int kHostFrameAcross = kHostFrame.left + kHostFrame.right;
constexpr int kHostFrameDown = kHostFrame.top + kHostFrame.bottom;

// The frame around a client rectangle, on the screen.
inline constexpr Rect hostFrameAround(const Rect& client, const FrameExtents& e = kHostFrame)
{
    return {client.left - e.left, client.top - e.top, client.right + e.right,
            client.bottom + e.bottom};
}

// The size of the client inside a frame, at least 1 x 1.
inline constexpr ClientSize hostClientSizeIn(const Rect& frame, const FrameExtents& e = kHostFrame)
{
    return {std::max(1, frame.right - frame.left - e.left - e.right),
            std::max(1, frame.bottom - frame.top - e.top - e.bottom)};
}

// The client inside a frame, on the screen.
inline constexpr Rect hostClientIn(const Rect& frame, const FrameExtents& e = kHostFrame)
{
    const ClientSize size = hostClientSizeIn(frame, e);
    const int left = frame.left + e.left;
    const int top = frame.top + e.top;
    return {left, top, left + size.width, top + size.height};
}

// The frame resized for a client of that size: its top-left corner stays.
inline constexpr Rect hostFrameResized(const Rect& frame, ClientSize client,
                                       const FrameExtents& e = kHostFrame)
{
    return {frame.left, frame.top, frame.left + client.width + e.left + e.right,
            frame.top + client.height + e.top + e.bottom};
}

// The frame around a client of that size whose top-left corner is at `client`.
inline constexpr Rect hostFrameAt(ScreenPoint client, ClientSize size,
                                  const FrameExtents& e = kHostFrame)
{
    return hostFrameAround({client.x, client.y, client.x + size.width, client.y + size.height}, e);
}

// The frame of a client of that size whose program asked it to stand at `client` (its X window's
// outer top-left corner, within a border `border` wide), placed by the gravity it asked with: for
// NorthWest the frame's top-left corner stands there, for SouthEast the frame's bottom-right
// corner stands where the client's would, for Center its middle, and so on.
inline constexpr Rect hostFrameByGravity(ScreenPoint client, ClientSize size, int border,
                                         HostGravity gravity, const FrameExtents& e = kHostFrame)
{
    const int frameWidth = size.width + e.left + e.right;
    const int frameHeight = size.height + e.top + e.bottom;
    if (gravity == HostGravity::Static)
        return hostFrameAt({client.x + border, client.y + border}, size, e);
    const int outerWidth = size.width + 2 * border;
    const int outerHeight = size.height + 2 * border;
    const int column = (int(gravity) - 1) % 3; // 0 west, 1 the middle, 2 east
    const int row = (int(gravity) - 1) / 3;    // 0 north, 1 the middle, 2 south
    const auto side = [](int at, int outer, int frame, int third) {
        return third == 0 ? at : third == 2 ? at + outer - frame : at + outer / 2 - frame / 2;
    };
    const int left = side(client.x, outerWidth, frameWidth, column);
    const int top = side(client.y, outerHeight, frameHeight, row);
    return {left, top, left + frameWidth, top + frameHeight};
}

// The smallest and largest frame, from the client's own size hints.
inline constexpr SizeLimits hostFrameLimits(const ClientSizeHints& hints,
                                            const FrameExtents& e = kHostFrame)
{
    SizeLimits limits;
    if (hints.step) {
        const ClientSize base = hints.base ? *hints.base : hints.min.value_or(ClientSize{});
        limits.baseWidth = base.width + e.left + e.right;
        limits.baseHeight = base.height + e.top + e.bottom;
        limits.stepWidth = hints.step->width;
        limits.stepHeight = hints.step->height;
    }
    if (hints.min) {
        limits.minWidth = hints.min->width + e.left + e.right;
        limits.minHeight = hints.min->height + e.top + e.bottom;
    }
    if (hints.max) {
        limits.maxWidth = hints.max->width + e.left + e.right;
        limits.maxHeight = hints.max->height + e.top + e.bottom;
    }
    return limits;
}

// Where a dialog's frame of that size first stands: centred on its owner's frame (on the screen
// when it has no owner on it), made no larger than the screen unless its minimum size is larger,
// and kept on the screen as far as it fits, its top left corner first.
inline constexpr Rect hostDialogPlace(ClientSize frame, std::optional<Rect> owner,
                                      ClientSize screen, const SizeLimits& limits)
{
    const auto fit = [](int size, int whole, int least) {
        return std::max(std::min(size, whole), least);
    };
    const int width = fit(frame.width, screen.width, limits.minWidth);
    const int height = fit(frame.height, screen.height, limits.minHeight);
    const Rect around = owner ? *owner : Rect{0, 0, screen.width, screen.height};
    // What does not fit on the screen runs off its right and bottom edges, never off the top,
    // where the caption is.
    const int left =
        std::max(0, std::min((around.left + around.right - width) / 2, screen.width - width));
    const int top =
        std::max(0, std::min((around.top + around.bottom - height) / 2, screen.height - height));
    return {left, top, left + width, top + height};
}

// Where a main window's frame first stands when it is larger than the screen: made as large as
// the screen, never smaller than its minimum size, and moved back onto the screen as far as it
// then fits, as Windows fits a window it places itself. A frame that fits stays as it is.
inline constexpr Rect hostWindowPlace(Rect frame, ClientSize screen, const SizeLimits& limits)
{
    const int width = frame.right - frame.left, height = frame.bottom - frame.top;
    if (width <= screen.width && height <= screen.height) return frame;
    const int fittedWidth = std::max(std::min(width, screen.width), limits.minWidth);
    const int fittedHeight = std::max(std::min(height, screen.height), limits.minHeight);
    const int left = std::max(0, std::min(frame.left, screen.width - fittedWidth));
    const int top = std::max(0, std::min(frame.top, screen.height - fittedHeight));
    return {left, top, left + fittedWidth, top + fittedHeight};
}

} // namespace plat
