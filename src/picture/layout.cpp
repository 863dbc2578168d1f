/*
 * Turns a window's style bits and kind into the rectangles of its frame, caption, caption buttons
 * and client area, without drawing anything. The frame is chosen first, since its width sets the
 * inner rectangle that the rest is cut from. Message box buttons are placed inside the client area
 * found the same way.
 */
#include "picture/layout.h"

#include "picture/icons.h"
#include "picture/palette.h"

#include "message_box_layout.h"

#include <windows.h>

namespace picture {
namespace {

int frameWidthOf(FrameKind kind)
{
    switch (kind) {
    case FrameKind::None: return 0;
    case FrameKind::Thin: return 1;
    case FrameKind::Dialog: return kDialogFrame;
    case FrameKind::Sizing: return kSizingFrame;
    }
    return 0;
}

} // namespace

NonClientLayout layoutNonClient(const plat::WindowView& window)
{
    const uint32_t style = window.style;
    // WS_OVERLAPPED is zero, so an overlapped window shows only by having neither of the other two
    // bits.
    const bool overlapped = (style & (WS_POPUP | WS_CHILD)) == 0;
    const bool messageBox = window.kind == plat::WindowKind::MessageBox;
    const bool box = messageBox || window.kind == plat::WindowKind::Dialog;
    // WS_CAPTION is WS_BORDER and WS_DLGFRAME together, so the whole mask is compared; either bit
    // alone gives a frame but no caption.
    const bool caption = messageBox || overlapped || (style & WS_CAPTION) == WS_CAPTION;

    NonClientLayout layout;
    if (style & WS_THICKFRAME) layout.frame = FrameKind::Sizing;
    // A host program's dialog is of the dialog class, whose DS_MODALFRAME is its frame too.
    else if (messageBox || ((box || window.hostClient) && (style & DS_MODALFRAME)) ||
             (style & WS_CAPTION) == WS_DLGFRAME)
        layout.frame = FrameKind::Dialog;
    else if (caption || (style & WS_BORDER))
        layout.frame = FrameKind::Thin;
    layout.frameWidth = frameWidthOf(layout.frame);
    const plat::Rect inner = inset(window.rect, layout.frameWidth);
    layout.client = inner;
    if (!caption) return layout;

    const plat::Rect bar{inner.left, inner.top, inner.right, inner.top + kCaptionBar};
    layout.caption = bar;
    if (messageBox || (style & WS_SYSMENU))
        layout.systemBox = plat::Rect{bar.left, bar.top, bar.left + kCaptionButton, bar.bottom};
    // The maximize button takes the right end and moves `right` past itself and a one-pixel gap;
    // without it the minimize button stands at the end.
    int right = bar.right;
    if (style & WS_MAXIMIZEBOX) {
        layout.maximizeButton = plat::Rect{right - kCaptionButton, bar.top, right, bar.bottom};
        right -= kCaptionButton + 1;
    }
    if (style & WS_MINIMIZEBOX)
        layout.minimizeButton = plat::Rect{right - kCaptionButton, bar.top, right, bar.bottom};
    layout.client = {inner.left, bar.bottom + 1, inner.right, inner.bottom};
    return layout;
}

std::vector<plat::Rect> layoutMessageBoxButtons(const plat::WindowView& box)
{
    const plat::Rect client = layoutNonClient(box).client;
    return plat::layoutMessageBox(client, box.boxText, isKnownBoxIcon(box.boxIcon), box.buttons)
        .buttons;
}

} // namespace picture
