#include "host_window_style.h"

#include <windows.h>

#include <algorithm>

namespace plat {
namespace {

constexpr int kFrameWidth = 4;     // a sizing frame, and a dialog's frame
constexpr int kCaptionHeight = 19; // the caption bar and the line under it

} // namespace

uint32_t hostWindowStyle(bool dialog, bool undecorated)
{
    // A window that draws its own title bar still minimizes and maximizes through its own
    // buttons: it keeps those styles, without a caption to show them on.
    if (undecorated)
        return dialog ? WS_POPUP | WS_BORDER | WS_SYSMENU
                      : WS_POPUP | WS_BORDER | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
    if (dialog) return WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    return WS_OVERLAPPEDWINDOW;
}

FrameMargins frameMarginsOf(uint32_t style)
{
    const bool caption = (style & WS_POPUP) == 0 || (style & WS_CAPTION) == WS_CAPTION;
    int frame = 0;
    if (style & (WS_THICKFRAME | DS_MODALFRAME))
        frame = kFrameWidth;
    else if (caption || (style & WS_BORDER))
        frame = 1;
    const int bar = caption ? kCaptionHeight : 0;
    return {frame, frame + bar, frame, frame};
}

Rect placeDialog(int width, int height, std::optional<Rect> owner, int screenWidth,
                 int screenHeight, const SizeLimits& limits)
{
    const auto fit = [](int size, int screen, int least) {
        return std::max(std::min(size, screen), least);
    };
    width = fit(width, screenWidth, limits.minWidth);
    height = fit(height, screenHeight, limits.minHeight);
    const Rect around = owner ? *owner : Rect{0, 0, screenWidth, screenHeight};
    int left = (around.left + around.right - width) / 2;
    int top = (around.top + around.bottom - height) / 2;
    // What does not fit on the screen runs off its right and bottom edges, never off the top,
    // where the caption is.
    left = std::max(0, std::min(left, screenWidth - width));
    top = std::max(0, std::min(top, screenHeight - height));
    return {left, top, left + width, top + height};
}

} // namespace plat
