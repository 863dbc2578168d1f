/*
 * Paints a program's window, open or minimized. An open one is left wholly to drawNonClient; a
 * minimized one gets its icon inside the window's rectangle and then its title below that
 * rectangle, outside it.
 */
#include "picture/chrome.h"
#include "picture/draw_window.h"
#include "picture/icons.h"
#include "picture/palette.h"
#include "picture/text_layout.h"

#include <algorithm>

namespace host::picture {
namespace {

constexpr int kIconTitleWidth = 72;
constexpr int kIconTitleFont = 11;
constexpr int kIconTitleLine = 13;
constexpr size_t kIconTitleLines = 3;

void drawIconTitle(Canvas& canvas, const plat::WindowView& window)
{
    std::vector<std::string> lines = wrapText(window.caption, kIconTitleWidth, kIconTitleFont);
    // The min keeps resize from adding empty lines to a short title; lines past the third are
    // dropped.
    lines.resize(std::min(lines.size(), kIconTitleLines));
    const int centre = (window.rect.left + window.rect.right) / 2;
    const int top = window.rect.bottom + 2;
    if (window.active) {
        int widest = 0;
        for (const std::string& line : lines)
            widest = std::max(widest, textWidth(line, kIconTitleFont));
        const int height = static_cast<int>(lines.size()) * kIconTitleLine + 2;
        // The right edge is exclusive, hence 3 against 2: with centre 100 and widest 40 the bar
        // covers columns 78 to 122, even on both sides.
        canvas.fill({centre - widest / 2 - 2, top, centre + widest / 2 + 3, top + height},
                    kActiveCaption);
    }
    TextStyle style{kWhite, kIconTitleFont, false, Anchor::Middle};
    int baseline = top + kIconTitleLine - 2;
    for (const std::string& line : lines) {
        canvas.text({centre, baseline}, line, style);
        baseline += kIconTitleLine;
    }
}

} // namespace

void drawProgramWindow(Canvas& canvas, const plat::WindowView& window)
{
    drawNonClient(canvas, window);
}

void drawIconicWindow(Canvas& canvas, const plat::WindowView& window)
{
    // A missing icon and one without pixels both fall back to the generic icon, which is centred
    // at its own size rather than stretched.
    if (window.classIcon && hasPixels(*window.classIcon)) {
        drawIconImage(canvas, *window.classIcon, window.rect);
    } else {
        const int left = window.rect.left + (widthOf(window.rect) - kIconSize) / 2;
        const int top = window.rect.top + (heightOf(window.rect) - kIconSize) / 2;
        drawProgramIcon(canvas, {left, top});
    }
    drawIconTitle(canvas, window);
}

} // namespace host::picture
