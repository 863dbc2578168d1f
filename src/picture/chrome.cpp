/*
 * Draws the parts of a window around its client area, and the push buttons and raised bevel that
 * other drawing uses. drawNonClient takes all its places from layoutNonClient, paints the frame,
 * the caption and the empty client in that order, and returns the client for the caller to draw
 * in. Shapes are built from filled rectangles whose right and bottom edges are exclusive, so
 * neighbours share a coordinate without overlapping.
 */
#include "picture/chrome.h"

#include "picture/layout.h"
#include "picture/palette.h"
#include "picture/text_layout.h"

#include "host_frame.h"

#include <windows.h>

namespace picture {

// The machine places a host program's client inside the frame by its own geometry, so the frame
// it counts must be the one drawn: the sizing frame, the caption bar and the line under it.
static_assert(plat::kHostSizingFrame == kSizingFrame && plat::kHostCaption == kCaptionBar + 1);

namespace {

Colour captionColour(bool active)
{
    return active ? kActiveCaption : kInactiveCaption;
}

// The notches that split a sizing frame into the parts that size one edge or a corner.
void drawSizingNotches(Canvas& canvas, const plat::Rect& r)
{
    // The notches stand as far in as the frame, the caption bar and the line under it reach
    // together.
    constexpr int corner = kCaptionBar + kSizingFrame + 1;
    // On a small window the notches of opposite corners would meet or cross, so none are drawn.
    if (widthOf(r) <= 2 * corner + 2 || heightOf(r) <= 2 * corner + 2) return;
    // The extra 1 makes both sides equal: with a corner of 24 and a window from 0 to 200, the
    // notches are at 24 and 175, each with 24 pixels outside it.
    for (int x : {r.left + corner, r.right - corner - 1}) {
        canvas.fill({x, r.top, x + 1, r.top + kSizingFrame}, kBlack);
        canvas.fill({x, r.bottom - kSizingFrame, x + 1, r.bottom}, kBlack);
    }
    for (int y : {r.top + corner, r.bottom - corner - 1}) {
        canvas.fill({r.left, y, r.left + kSizingFrame, y + 1}, kBlack);
        canvas.fill({r.right - kSizingFrame, y, r.right, y + 1}, kBlack);
    }
}

void drawFrame(Canvas& canvas, const plat::Rect& r, FrameKind kind, bool active)
{
    switch (kind) {
    case FrameKind::None: return;
    case FrameKind::Thin: canvas.frame(r, 1, kBlack); return;
    case FrameKind::Dialog:
        // The black line and the coloured band add up to kDialogFrame.
        canvas.frame(r, 1, kBlack);
        canvas.frame(inset(r, 1), kDialogFrame - 1, captionColour(active));
        return;
    case FrameKind::Sizing:
        // A black line, a band of kSizingFrame - 2 and another black line fill the frame's width
        // exactly. The notches come last because they cross the band.
        canvas.frame(r, 1, kBlack);
        canvas.frame(inset(r, 1), kSizingFrame - 2, kBorder);
        canvas.frame(inset(r, kSizingFrame - 1), 1, kBlack);
        drawSizingNotches(canvas, r);
        return;
    }
}

// A solid triangle of the given rows, its point up or down, centred on column cx.
void drawArrowhead(Canvas& canvas, int cx, int top, int rows, bool pointsUp)
{
    for (int row = 0; row < rows; ++row) {
        // The number of pixels on either side of the centre column. Five rows pointing up are 1,
        // 3, 5, 7 and 9 pixels wide; pointing down, the order is reversed.
        const int half = pointsUp ? row : rows - 1 - row;
        canvas.fill({cx - half, top + row, cx + half + 1, top + row + 1}, kBlack);
    }
}

enum class CaptionButton { Minimize, Maximize, Restore };

void drawCaptionButton(Canvas& canvas, const plat::Rect& r, CaptionButton button)
{
    drawBevel(canvas, r);
    // Leaves out the two pixels of shadow that drawBevel puts on the right and bottom, so the
    // arrow is centred on the rest. A button 18 wide at 0 has its centre column at 8.
    const int cx = r.left + (widthOf(r) - 2) / 2;
    const int cy = r.top + (heightOf(r) - 2) / 2;
    switch (button) {
    case CaptionButton::Minimize: drawArrowhead(canvas, cx, cy - 2, 5, false); break;
    case CaptionButton::Maximize: drawArrowhead(canvas, cx, cy - 2, 5, true); break;
    case CaptionButton::Restore:
        // The upper arrowhead ends at row cy - 1 and the lower starts at cy + 1, which leaves one
        // free row between them.
        drawArrowhead(canvas, cx, cy - 4, 4, true);
        drawArrowhead(canvas, cx, cy + 1, 4, false);
        break;
    }
}

void drawSystemMenuBox(Canvas& canvas, const plat::Rect& r)
{
    canvas.fill(r, kButtonFace);
    const int left = r.left + 3;
    const int top = r.top + heightOf(r) / 2 - 2;
    // The shadow goes first, one pixel right and down, so that the black box covers all but its
    // right and bottom edges. The white inside then leaves a black outline one pixel wide.
    canvas.fill({left + 1, top + 1, left + 14, top + 6}, kButtonShadow);
    canvas.fill({left, top, left + 13, top + 5}, kBlack);
    canvas.fill({left + 1, top + 1, left + 12, top + 4}, kWhite);
}

// Draws the caption bar with its buttons where the layout puts them.
void drawCaption(Canvas& canvas, const NonClientLayout& layout, const plat::WindowView& window)
{
    // The caption must be present; drawNonClient checks this before it calls.
    const plat::Rect bar = *layout.caption;
    canvas.fill(bar, captionColour(window.active));
    canvas.fill({bar.left, bar.bottom, bar.right, bar.bottom + 1}, kBlack);
    // textLeft and textRight close in on the title as the system box and the buttons take their
    // room.
    int textLeft = bar.left;
    if (layout.systemBox) {
        drawSystemMenuBox(canvas, *layout.systemBox);
        textLeft = layout.systemBox->right + 1;
        canvas.fill({textLeft - 1, bar.top, textLeft, bar.bottom}, kBlack);
    }
    int textRight = bar.right;
    const auto drawButton = [&](const plat::Rect& r, CaptionButton button) {
        drawCaptionButton(canvas, r, button);
        // Each button moves the title's right limit to the dividing line at its left. The last
        // button drawn decides it, so the order of the calls below matters.
        textRight = r.left - 1;
        canvas.fill({textRight, bar.top, textRight + 1, bar.bottom}, kBlack);
    };
    const bool maximized = window.state == plat::ShowState::Maximized;
    if (layout.maximizeButton)
        drawButton(*layout.maximizeButton,
                   maximized ? CaptionButton::Restore : CaptionButton::Maximize);
    if (layout.minimizeButton) drawButton(*layout.minimizeButton, CaptionButton::Minimize);

    // The title is centred between the boxes, not in the whole bar, and cut where it is too long.
    // With limits of 20 and 180 its centre is at 100.
    canvas.beginClip({textLeft, bar.top, textRight, bar.bottom});
    TextStyle style{window.active ? kActiveCaptionText : kInactiveCaptionText};
    style.anchor = Anchor::Middle;
    canvas.text({(textLeft + textRight) / 2, bar.top + kFontAscent + 2}, window.caption, style);
    canvas.endClip();
}

} // namespace

// The highlight is one pixel wide and the shadow two. The top right and bottom left corner pixels
// belong to neither and keep the face colour.
void drawBevel(Canvas& canvas, const plat::Rect& r)
{
    canvas.fill(r, kButtonFace);
    canvas.fill({r.left, r.top, r.right - 1, r.top + 1}, kWhite);
    canvas.fill({r.left, r.top, r.left + 1, r.bottom - 1}, kWhite);
    canvas.fill({r.left + 1, r.bottom - 2, r.right, r.bottom}, kButtonShadow);
    canvas.fill({r.right - 2, r.top + 1, r.right, r.bottom}, kButtonShadow);
}

plat::Rect drawNonClient(Canvas& canvas, const plat::WindowView& window)
{
    const NonClientLayout layout = layoutNonClient(window);
    drawFrame(canvas, window.rect, layout.frame, window.active);
    if (layout.caption) drawCaption(canvas, layout, window);
    // This wipes the client, so anything inside it must be drawn after this call.
    canvas.fill(layout.client, kWindow);
    return layout.client;
}

void drawPushButton(Canvas& canvas, const plat::Rect& r, std::string_view rawText, bool isDefault)
{
    canvas.beginGroup(isDefault ? "button default" : "button");
    // A default button has a thicker edge and a smaller face in the same rectangle: one 60 wide
    // has a face of 56 instead of 58.
    const int edge = isDefault ? 2 : 1;
    // The corner pixels stay undrawn, which gives the button its rounded look.
    canvas.fill({r.left + 1, r.top, r.right - 1, r.top + edge}, kBlack);
    canvas.fill({r.left + 1, r.bottom - edge, r.right - 1, r.bottom}, kBlack);
    canvas.fill({r.left, r.top + 1, r.left + edge, r.bottom - 1}, kBlack);
    canvas.fill({r.right - edge, r.top + 1, r.right, r.bottom - 1}, kBlack);
    drawBevel(canvas, inset(r, edge));

    const Label label = parseMnemonic(rawText);
    TextStyle style{kWindowText};
    style.anchor = Anchor::Middle;
    style.underline = label.underline;
    // Centres one line of text: with a height of 24 and a line of 16, the line would start 4 below
    // the top.
    const int baseline = r.top + (heightOf(r) - kLineHeight) / 2 + kFontAscent;
    // One pixel left of the middle, as the shadow on the right is wider than the highlight on the
    // left.
    canvas.text({(r.left + r.right) / 2 - 1, baseline}, label.text, style);
    canvas.endGroup();
}

} // namespace picture
