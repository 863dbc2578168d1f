/*
 * Draws a message box from the outside in: frame and caption first, then buttons, icon and text
 * inside the client area that the frame leaves.
 */
#include "picture/chrome.h"
#include "picture/draw_window.h"
#include "picture/icons.h"
#include "picture/palette.h"
#include "picture/text_layout.h"

#include "message_box_layout.h"

namespace picture {

// The machine sizes a box by the same layout, so the frame it counts must be the one drawn.
static_assert(plat::kBoxFrame == kDialogFrame && plat::kBoxCaption == kCaptionBar + 1);

void drawMessageBox(Canvas& canvas, const plat::WindowView& box)
{
    const plat::Rect client = drawNonClient(canvas, box);
    const bool hasIcon = isKnownBoxIcon(box.boxIcon);
    const plat::MessageBoxLayout layout =
        plat::layoutMessageBox(client, box.boxText, hasIcon, box.buttons);
    canvas.beginClip(client);
    for (size_t i = 0; i < box.buttons.size(); ++i)
        drawPushButton(canvas, layout.buttons[i], box.buttons[i], i == 0);
    if (hasIcon) drawBoxIcon(canvas, box.boxIcon, {layout.icon.left, layout.icon.top});
    // A second clip inside the client's keeps long text within its own rectangle. Each beginClip
    // needs its endClip, hence the two at the end.
    canvas.beginClip(layout.text);
    // Text is placed by its baseline, so the first line starts one ascent below the top.
    int baseline = layout.text.top + kFontAscent;
    for (const std::string& line : layout.lines) {
        canvas.text({layout.text.left, baseline}, line, TextStyle{kWindowText});
        baseline += kLineHeight;
    }
    canvas.endClip();
    canvas.endClip();
}

} // namespace picture
