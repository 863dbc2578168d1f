/*
 * Paints what surrounds a window's contents, and push buttons. drawNonClient has chromeOf read the
 * style bits, then drawFrame and drawCaption paint from the outside in; each returns the rectangle
 * left inside, which feeds the next step and ends as the client area given to the caller. Later
 * fills cover earlier ones, so the drawing order matters. chromeOf applies the same style rules as
 * layoutNonClient in layout.cpp; change them together, or the computed rectangles no longer fit
 * the painted ones.
 */
#include "picture/chrome.h"

#include "picture/palette.h"
#include "picture/text_layout.h"

#include <windows.h>

namespace host::picture {
namespace {

enum class FrameKind { None, Thin, Dialog, Sizing };

struct Chrome {
    FrameKind frame = FrameKind::None;
    bool caption = false;
    bool systemMenu = false;
    bool minimizeBox = false;
    bool maximizeBox = false;
};

// Windows gives every overlapped window a caption and a border whatever its style says, and a
// message box always has a caption, a system menu and a box's frame.
Chrome chromeOf(const plat::WindowView& window)
{
    const uint32_t style = window.style;
    // WS_OVERLAPPED is zero, so an overlapped window is known by the lack of both other bits.
    const bool overlapped = (style & (WS_POPUP | WS_CHILD)) == 0;
    const bool messageBox = window.kind == plat::WindowKind::MessageBox;
    const bool box = messageBox || window.kind == plat::WindowKind::Dialog;
    Chrome chrome;
    // WS_CAPTION is WS_BORDER and WS_DLGFRAME together, so the test needs both bits; a plain
    // border alone must not bring a caption.
    chrome.caption = messageBox || overlapped || (style & WS_CAPTION) == WS_CAPTION;
    // The first match wins, so a thick frame beats a dialog frame. WS_DLGFRAME without WS_BORDER
    // gives the dialog frame, while a full WS_CAPTION with nothing else gives the thin one.
    if (style & WS_THICKFRAME)
        chrome.frame = FrameKind::Sizing;
    else if (messageBox || (box && (style & DS_MODALFRAME)) || (style & WS_CAPTION) == WS_DLGFRAME)
        chrome.frame = FrameKind::Dialog;
    else if (chrome.caption || (style & WS_BORDER))
        chrome.frame = FrameKind::Thin;
    chrome.systemMenu = chrome.caption && (messageBox || (style & WS_SYSMENU));
    chrome.minimizeBox = chrome.caption && (style & WS_MINIMIZEBOX);
    chrome.maximizeBox = chrome.caption && (style & WS_MAXIMIZEBOX);
    return chrome;
}

Colour captionColour(bool active)
{
    return active ? kActiveCaption : kInactiveCaption;
}

// The notches that split a sizing frame into the parts that size one edge or a corner.
void drawSizingNotches(Canvas& canvas, const plat::Rect& r)
{
    // Frame, caption bar and the line under the bar, so the upper side notches fall on the first
    // row below a caption.
    constexpr int corner = kCaptionBar + kSizingFrame + 1;
    // A window too small to keep the notches of opposite corners apart gets none.
    if (widthOf(r) <= 2 * corner + 2 || heightOf(r) <= 2 * corner + 2) return;
    for (int x : {r.left + corner, r.right - corner - 1}) {
        canvas.fill({x, r.top, x + 1, r.top + kSizingFrame}, kBlack);
        canvas.fill({x, r.bottom - kSizingFrame, x + 1, r.bottom}, kBlack);
    }
    for (int y : {r.top + corner, r.bottom - corner - 1}) {
        canvas.fill({r.left, y, r.left + kSizingFrame, y + 1}, kBlack);
        canvas.fill({r.right - kSizingFrame, y, r.right, y + 1}, kBlack);
    }
}

// Draws the frame and returns what lies inside it.
plat::Rect drawFrame(Canvas& canvas, const plat::Rect& r, FrameKind kind, bool active)
{
    switch (kind) {
    case FrameKind::None: return r;
    case FrameKind::Thin: canvas.frame(r, 1, kBlack); return inset(r, 1);
    case FrameKind::Dialog:
        canvas.frame(r, 1, kBlack);
        canvas.frame(inset(r, 1), kDialogFrame - 1, captionColour(active));
        return inset(r, kDialogFrame);
    case FrameKind::Sizing:
        canvas.frame(r, 1, kBlack);
        // The outer black pixel, this band and the inner black pixel add up to kSizingFrame, the
        // amount by which the returned rectangle is inset.
        canvas.frame(inset(r, 1), kSizingFrame - 2, kBorder);
        canvas.frame(inset(r, kSizingFrame - 1), 1, kBlack);
        drawSizingNotches(canvas, r);
        return inset(r, kSizingFrame);
    }
    return r;
}

// A solid triangle of the given rows, its point up or down, centred on column cx.
void drawArrowhead(Canvas& canvas, int cx, int top, int rows, bool pointsUp)
{
    for (int row = 0; row < rows; ++row) {
        // Five rows pointing up are 1, 3, 5, 7 and 9 pixels wide; pointing down reverses them.
        const int half = pointsUp ? row : rows - 1 - row;
        canvas.fill({cx - half, top + row, cx + half + 1, top + row + 1}, kBlack);
    }
}

void drawBevel(Canvas& canvas, const plat::Rect& r)
{
    canvas.fill(r, kButtonFace);
    // The highlight stops one pixel short of the far corners and the shadow starts one pixel in,
    // so they never overlap and the top right and bottom left pixels keep the face colour.
    canvas.fill({r.left, r.top, r.right - 1, r.top + 1}, kWhite);
    canvas.fill({r.left, r.top, r.left + 1, r.bottom - 1}, kWhite);
    canvas.fill({r.left + 1, r.bottom - 2, r.right, r.bottom}, kButtonShadow);
    canvas.fill({r.right - 2, r.top + 1, r.right, r.bottom}, kButtonShadow);
}

enum class CaptionButton { Minimize, Maximize, Restore };

void drawCaptionButton(Canvas& canvas, const plat::Rect& r, CaptionButton button)
{
    drawBevel(canvas, r);
    // Leaves out the two shadow pixels at the right and bottom, so the arrow is centred on the
    // rest of the face.
    const int cx = r.left + (widthOf(r) - 2) / 2;
    const int cy = r.top + (heightOf(r) - 2) / 2;
    switch (button) {
    case CaptionButton::Minimize: drawArrowhead(canvas, cx, cy - 2, 5, false); break;
    case CaptionButton::Maximize: drawArrowhead(canvas, cx, cy - 2, 5, true); break;
    case CaptionButton::Restore:
        // Four rows from cy - 4 and four from cy + 1 leave row cy clear between the arrowheads.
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
    canvas.fill({left + 1, top + 1, left + 14, top + 6}, kButtonShadow);
    canvas.fill({left, top, left + 13, top + 5}, kBlack);
    canvas.fill({left + 1, top + 1, left + 12, top + 4}, kWhite);
}

// Draws the caption bar at the top of inner and returns the rectangle left below it.
plat::Rect drawCaption(Canvas& canvas, const plat::Rect& inner, const Chrome& chrome,
                       const plat::WindowView& window)
{
    const plat::Rect bar{inner.left, inner.top, inner.right, inner.top + kCaptionBar};
    canvas.fill(bar, captionColour(window.active));
    canvas.fill({bar.left, bar.bottom, bar.right, bar.bottom + 1}, kBlack);
    int textLeft = bar.left;
    if (chrome.systemMenu) {
        drawSystemMenuBox(canvas, {bar.left, bar.top, bar.left + kCaptionButton, bar.bottom});
        textLeft += kCaptionButton + 1;
        canvas.fill({textLeft - 1, bar.top, textLeft, bar.bottom}, kBlack);
    }
    int textRight = bar.right;
    const bool maximized = window.state == plat::ShowState::Maximized;
    const auto addButton = [&](CaptionButton button) {
        drawCaptionButton(canvas, {textRight - kCaptionButton, bar.top, textRight, bar.bottom},
                          button);
        // Steps over the button and one column for the black line on its left. Buttons are thus
        // laid from right to left, and the maximize button must be added first to stand outermost.
        textRight -= kCaptionButton + 1;
        canvas.fill({textRight, bar.top, textRight + 1, bar.bottom}, kBlack);
    };
    if (chrome.maximizeBox) addButton(maximized ? CaptionButton::Restore : CaptionButton::Maximize);
    if (chrome.minimizeBox) addButton(CaptionButton::Minimize);

    // textLeft and textRight are now what the buttons left over; a long caption is cut there
    // instead of running over them.
    canvas.beginClip({textLeft, bar.top, textRight, bar.bottom});
    TextStyle style{window.active ? kActiveCaptionText : kInactiveCaptionText};
    style.anchor = Anchor::Middle;
    canvas.text({(textLeft + textRight) / 2, bar.top + kFontAscent + 2}, window.caption, style);
    canvas.endClip();
    return {inner.left, bar.bottom + 1, inner.right, inner.bottom};
}

} // namespace

plat::Rect drawNonClient(Canvas& canvas, const plat::WindowView& window)
{
    const Chrome chrome = chromeOf(window);
    plat::Rect client = drawFrame(canvas, window.rect, chrome.frame, window.active);
    if (chrome.caption) client = drawCaption(canvas, client, chrome, window);
    canvas.fill(client, kWindow);
    return client;
}

void drawPushButton(Canvas& canvas, const plat::Rect& r, std::string_view rawText, bool isDefault)
{
    canvas.beginGroup(isDefault ? "button default" : "button");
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
    // Centres the line's height in the button, then goes down to the base line: a 26-pixel button
    // leaves 5 pixels above a 16-pixel line.
    const int baseline = r.top + (heightOf(r) - kLineHeight) / 2 + kFontAscent;
    canvas.text({(r.left + r.right) / 2 - 1, baseline}, label.text, style);
    canvas.endGroup();
}

} // namespace host::picture
