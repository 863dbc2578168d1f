/*
 * Computes where the parts of a window lie without drawing them. layoutNonClient derives frame,
 * caption, buttons and client area from the window's style and rectangle, and
 * layoutMessageBoxButtons places its row inside that client area. The style rules and button sizes
 * repeat those in chrome.cpp and message_box.cpp, so a change on one side needs the same change on
 * the other.
 */
#include "picture/layout.h"

#include "picture/palette.h"
#include "picture/text_layout.h"

#include <windows.h>

#include <algorithm>

namespace host::picture {
namespace {

constexpr int kBoxMargin = 16;
constexpr int kBoxButtonWidth = 72;
constexpr int kBoxButtonHeight = 26;
constexpr int kBoxButtonGap = 14;
constexpr int kBoxButtonPadding = 24;

int boxButtonWidth(const std::string& rawText)
{
    // A text 40 pixels wide keeps the minimum of 72; one of 60 gives 84.
    return std::max(kBoxButtonWidth, textWidth(parseMnemonic(rawText).text) + kBoxButtonPadding);
}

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
    const bool overlapped = (style & (WS_POPUP | WS_CHILD)) == 0;
    const bool messageBox = window.kind == plat::WindowKind::MessageBox;
    const bool box = messageBox || window.kind == plat::WindowKind::Dialog;
    const bool caption = messageBox || overlapped || (style & WS_CAPTION) == WS_CAPTION;

    NonClientLayout layout;
    if (style & WS_THICKFRAME)
        layout.frame = FrameKind::Sizing;
    else if (messageBox || (box && (style & DS_MODALFRAME)) || (style & WS_CAPTION) == WS_DLGFRAME)
        layout.frame = FrameKind::Dialog;
    else if (caption || (style & WS_BORDER))
        layout.frame = FrameKind::Thin;
    layout.frameWidth = frameWidthOf(layout.frame);
    const plat::Rect inner = inset(window.rect, layout.frameWidth);
    layout.client = inner;
    // Without a caption the bar and its buttons keep their default values, whatever the style says
    // of boxes.
    if (!caption) return layout;

    const plat::Rect bar{inner.left, inner.top, inner.right, inner.top + kCaptionBar};
    layout.caption = bar;
    if (messageBox || (style & WS_SYSMENU))
        layout.systemBox = plat::Rect{bar.left, bar.top, bar.left + kCaptionButton, bar.bottom};
    int right = bar.right;
    if (style & WS_MAXIMIZEBOX) {
        layout.maximizeButton = plat::Rect{right - kCaptionButton, bar.top, right, bar.bottom};
        // One pixel more than the button, for the line between buttons. Without a maximize box the
        // minimize button takes the outermost place itself.
        right -= kCaptionButton + 1;
    }
    if (style & WS_MINIMIZEBOX)
        layout.minimizeButton = plat::Rect{right - kCaptionButton, bar.top, right, bar.bottom};
    // The extra row is the black line that drawCaption puts under the bar.
    layout.client = {inner.left, bar.bottom + 1, inner.right, inner.bottom};
    return layout;
}

std::vector<plat::Rect> layoutMessageBoxButtons(const plat::WindowView& box)
{
    const plat::Rect client = layoutNonClient(box).client;
    const int top = client.bottom - kBoxMargin / 2 - 4 - kBoxButtonHeight;
    int total = 0;
    for (const std::string& button : box.buttons) total += boxButtonWidth(button) + kBoxButtonGap;
    // total holds one gap too many, after the last button. Two 72-pixel buttons take 172 - 14 =
    // 158, so in a client area from 0 to 300 they start at 71 and end at 229.
    int left = (client.left + client.right - (total - kBoxButtonGap)) / 2;
    std::vector<plat::Rect> rects;
    for (const std::string& button : box.buttons) {
        const int width = boxButtonWidth(button);
        rects.push_back({left, top, left + width, top + kBoxButtonHeight});
        left += width + kBoxButtonGap;
    }
    return rects;
}

} // namespace host::picture
