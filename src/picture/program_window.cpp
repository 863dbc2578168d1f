/*
 * Draws program windows, either open or as an icon with its title beneath the picture in drawing
 * order. An open window is drawn inwards, each part handing on the client area it leaves to the
 * next.
 */
#include "picture/child_windows.h"
#include "picture/chrome.h"
#include "picture/draw_window.h"
#include "picture/icons.h"
#include "picture/palette.h"
#include "picture/text_layout.h"

#include "icon_title.h"

namespace picture {
namespace {

void drawIconTitle(Canvas& canvas, const plat::WindowView& window)
{
    const plat::IconTitle title = plat::layoutIconTitle(window.rect, window.caption);
    if (window.active) canvas.fill(title.rect, kActiveCaption);
    const TextStyle style{kWhite, plat::kIconTitleFontSize, false, Anchor::Middle};
    // Lines are anchored at their middle, so this is the centre of the window's rectangle,
    // whatever the width of each line.
    const int centre = (window.rect.left + window.rect.right) / 2;
    int baseline = title.rect.top + plat::kIconTitleLineHeight - 2;
    for (const std::string& line : title.lines) {
        canvas.text({centre, baseline}, line, style);
        baseline += plat::kIconTitleLineHeight;
    }
}

} // namespace

void drawProgramWindow(Canvas& canvas, const plat::WindowView& window)
{
    // The order matters: the menu bar takes its room before the scroll bars are placed, and the
    // children get what remains.
    plat::Rect client = drawNonClient(canvas, window);
    if (!window.menuBar.empty()) client = drawMenuBar(canvas, client, window.menuBar);
    client = drawScrollBars(canvas, client, window.verticalBar, window.horizontalBar);
    drawChildWindows(canvas, window, client);
}

void drawIconicWindow(Canvas& canvas, const plat::WindowView& window)
{
    if (window.classIcon && hasPixels(*window.classIcon)) {
        drawIconImage(canvas, *window.classIcon, window.rect);
    } else {
        // Without a class icon that has pixels, the stock picture is centred in the window's
        // rectangle.
        const int left = window.rect.left + (widthOf(window.rect) - kIconSize) / 2;
        const int top = window.rect.top + (heightOf(window.rect) - kIconSize) / 2;
        drawProgramIcon(canvas, {left, top});
    }
    drawIconTitle(canvas, window);
}

} // namespace picture
