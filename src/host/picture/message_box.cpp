/*
 * Paints a message box from the outside in. drawNonClient yields the client area, drawButtonRow
 * fills its bottom and returns the row's top, and the text gets what remains above the row and
 * beside the icon. The buttons must therefore be placed before the text area can be known.
 */
#include "picture/chrome.h"
#include "picture/draw_window.h"
#include "picture/icons.h"
#include "picture/palette.h"
#include "picture/text_layout.h"

#include <algorithm>

namespace host::picture {
namespace {

constexpr int kMargin = 16;
constexpr int kButtonWidth = 72;
constexpr int kButtonHeight = 26;
constexpr int kButtonGap = 14;
constexpr int kButtonPadding = 24;

int buttonWidth(const std::string& rawText)
{
    return std::max(kButtonWidth, textWidth(parseMnemonic(rawText).text) + kButtonPadding);
}

// The buttons stand in one row along the bottom of the box, centred, the first the default.
int drawButtonRow(Canvas& canvas, const plat::Rect& client, const std::vector<std::string>& buttons)
{
    // The row starts 8 + 4 + 26 = 38 pixels above the client's bottom; layoutMessageBoxButtons
    // must use the same sum.
    const int top = client.bottom - kMargin / 2 - 4 - kButtonHeight;
    int total = 0;
    for (const std::string& button : buttons) total += buttonWidth(button) + kButtonGap;
    // The gap counted after the last button is taken off again, or the row would stand 7 pixels
    // too far left.
    int left = (client.left + client.right - (total - kButtonGap)) / 2;
    for (size_t i = 0; i < buttons.size(); ++i) {
        const int width = buttonWidth(buttons[i]);
        drawPushButton(canvas, {left, top, left + width, top + kButtonHeight}, buttons[i], i == 0);
        left += width + kButtonGap;
    }
    return top;
}

// The text stands to the right of the icon; a text shorter than the icon is centred beside it.
void drawBoxText(Canvas& canvas, const plat::WindowView& box, const plat::Rect& area, bool hasIcon)
{
    const std::vector<std::string> lines = wrapText(box.boxText, widthOf(area));
    const int textHeight = static_cast<int>(lines.size()) * kLineHeight;
    int top = area.top;
    // One 16-pixel line beside the 32-pixel icon moves down 8; two lines fill its height and stay
    // at the top.
    if (hasIcon && textHeight < kIconSize) top += (kIconSize - textHeight) / 2;
    const TextStyle style{kWindowText};
    for (const std::string& line : lines) {
        canvas.text({area.left, top + kFontAscent}, line, style);
        top += kLineHeight;
    }
}

} // namespace

void drawMessageBox(Canvas& canvas, const plat::WindowView& box)
{
    const plat::Rect client = drawNonClient(canvas, box);
    canvas.beginClip(client);
    const int buttonTop = drawButtonRow(canvas, client, box.buttons);
    // A value without a known icon reserves no column, so the text starts at the margin.
    const bool hasIcon = isKnownBoxIcon(box.boxIcon);
    int textLeft = client.left + kMargin;
    if (hasIcon) {
        drawBoxIcon(canvas, box.boxIcon, {textLeft, client.top + kMargin});
        textLeft += kIconSize + kMargin;
    }
    const plat::Rect textArea{textLeft, client.top + kMargin, client.right - kMargin,
                              buttonTop - kMargin / 2};
    // Clips nest: text too long for its area is cut above the buttons, and the two endClip calls
    // close this clip first, then the client's.
    canvas.beginClip(textArea);
    drawBoxText(canvas, box, textArea, hasIcon);
    canvas.endClip();
    canvas.endClip();
}

} // namespace host::picture
