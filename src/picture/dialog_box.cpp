/*
 * Draws a dialog box: its frame and caption through drawNonClient, then its controls in list
 * order, clipped to the client area. drawControl picks a drawing function by the control's class
 * name, and STATIC and BUTTON controls are divided again by the low four bits of their style. Text
 * goes through drawTextLines, except in list boxes and push buttons; it handles the mnemonic, the
 * wrapping and the clipping in one place.
 */
#include "picture/chrome.h"
#include "picture/draw_window.h"
#include "picture/icons.h"
#include "picture/palette.h"
#include "picture/text_layout.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <cctype>

namespace picture {
namespace {

// The kinds of control that the low four bits of a STATIC or BUTTON style choose. Only some of
// them have names in the Windows header.
constexpr uint32_t kKindMask = 0x0F;
constexpr uint32_t kStaticRight = 0x02;
// From here to kStaticWhiteFrame come three filled rectangles and then three frames, each group in
// the order black, grey, white. drawStatic relies on this order.
constexpr uint32_t kStaticBlackRect = 0x04;
constexpr uint32_t kStaticWhiteFrame = 0x09;
constexpr uint32_t kStaticSimple = 0x0B;
constexpr uint32_t kStaticNoWrap = 0x0C;
constexpr uint32_t kButtonGroupBox = 0x07;
constexpr uint32_t kButtonRadio = 0x04;
constexpr uint32_t kButtonAutoRadio = 0x09;
// This range also contains kButtonRadio, so drawButton has to test for radio buttons first.
constexpr uint32_t kButtonCheckBoxFirst = 0x02;
constexpr uint32_t kButtonCheckBoxLast = 0x06;
constexpr int kMarkSize = 12;
constexpr int kMarkGap = 4;

// Compares without regard to case. Names of different length are never equal, as both ends are
// given to std::equal. The casts are needed because toupper must not be given a negative char.
bool sameName(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::toupper(static_cast<unsigned char>(x)) ==
               std::toupper(static_cast<unsigned char>(y));
    });
}

// Callers that want the top of the line instead subtract kFontAscent again. In a rectangle lower
// than a line, the result moves up and the line can start above the top.
int centredBaseline(const plat::Rect& r)
{
    return r.top + (heightOf(r) - kLineHeight) / 2 + kFontAscent;
}

// Text set from the top of the rectangle, wrapped to its width unless told not to.
void drawTextLines(Canvas& canvas, const plat::Rect& r, std::string_view raw, Anchor anchor,
                   bool wrap)
{
    const Label label = parseMnemonic(raw);
    // Unwrapped text is given at least its own width, so that it is not broken for lack of room;
    // the clip below cuts what sticks out.
    const std::vector<std::string> lines =
        wrapText(label.text, wrap ? widthOf(r) : std::max(widthOf(r), textWidth(label.text)));
    TextStyle style{kWindowText};
    style.anchor = anchor;
    // The underline is an index into the whole label, so it fits a line only when the label was
    // not split.
    style.underline = lines.size() == 1 ? label.underline : -1;
    const int x = anchor == Anchor::Start    ? r.left
                  : anchor == Anchor::Middle ? (r.left + r.right) / 2
                                             : r.right;
    canvas.beginClip(r);
    int baseline = r.top + kFontAscent;
    for (const std::string& line : lines) {
        canvas.text({x, baseline}, line, style);
        baseline += kLineHeight;
    }
    canvas.endClip();
}

void drawStatic(Canvas& canvas, const plat::ControlView& control)
{
    const uint32_t kind = control.style & kKindMask;
    const plat::Rect& r = control.rect;
    // An icon is drawn at its own size from the top left corner, whatever the size of the control.
    // Without pixels nothing is drawn, not even the text.
    if (kind == SS_ICON) {
        if (control.icon && hasPixels(*control.icon))
            drawIconImage(
                canvas, *control.icon,
                {r.left, r.top, r.left + control.icon->width, r.top + control.icon->height});
        return;
    }
    if (kind >= kStaticBlackRect && kind <= kStaticWhiteFrame) {
        constexpr std::array<Colour, 3> shades = {kBlack, kButtonShadow, kWhite};
        // Kind 0x05 is 1 past the first and gives a filled grey rectangle; 0x08 is 4 past it,
        // which again picks grey, but as a frame.
        const Colour shade = shades[(kind - kStaticBlackRect) % 3];
        if (kind - kStaticBlackRect < 3)
            canvas.fill(r, shade);
        else
            canvas.frame(r, 1, shade);
        return;
    }
    const Anchor anchor = kind == SS_CENTER      ? Anchor::Middle
                          : kind == kStaticRight ? Anchor::End
                                                 : Anchor::Start;
    // Only these two kinds keep their text on one line; the others wrap to the width of the
    // control.
    drawTextLines(canvas, r, control.text, anchor, kind != kStaticSimple && kind != kStaticNoWrap);
}

void drawCheckMark(Canvas& canvas, const plat::ControlView& control, bool round)
{
    const plat::Rect& r = control.rect;
    // Centres the mark vertically: in a control 20 high it starts 4 below the top.
    const int top = r.top + (heightOf(r) - kMarkSize) / 2;
    if (round) {
        const Point centre{r.left + kMarkSize / 2, top + kMarkSize / 2};
        // The white disc, one pixel smaller, leaves a black ring one pixel wide.
        canvas.disc(centre, kMarkSize / 2, kBlack);
        canvas.disc(centre, kMarkSize / 2 - 1, kWhite);
    } else {
        const plat::Rect box{r.left, top, r.left + kMarkSize, top + kMarkSize};
        canvas.fill(box, kWhite);
        canvas.frame(box, 1, kBlack);
        // A checked box holds a cross from corner to corner.
        if (control.checked)
            for (int i = 1; i < kMarkSize - 1; ++i) {
                // The loop runs from 1 to 10 inside a box of 12, so the cross stays off the edge.
                // In the first row it sets columns 1 and 10.
                canvas.fill({box.left + i, box.top + i, box.left + i + 1, box.top + i + 1}, kBlack);
                canvas.fill({box.right - 1 - i, box.top + i, box.right - i, box.top + i + 1},
                            kBlack);
            }
    }
    // Gives the top of the text line, because drawTextLines adds the ascent itself; the label thus
    // lines up with the middle of the control.
    const int textTop = centredBaseline(r) - kFontAscent;
    drawTextLines(canvas, {r.left + kMarkSize + kMarkGap, textTop, r.right, r.bottom}, control.text,
                  Anchor::Start, false);
}

void drawGroupBox(Canvas& canvas, const plat::ControlView& control)
{
    const plat::Rect& r = control.rect;
    // The frame starts half a line down, so that its top edge runs through the middle of the
    // caption.
    canvas.frame({r.left, r.top + kLineHeight / 2, r.right, r.bottom}, 1, kBlack);
    const Label label = parseMnemonic(control.text);
    if (label.text.empty()) return;
    // The caption starts 8 pixels in and has 4 to spare, 2 on each side of the centred text: a
    // text 50 wide in a box at 0 takes 8 to 62. A long one stops 8 short of the right edge.
    const int right = std::min(r.right - 8, r.left + 8 + textWidth(label.text) + 4);
    const plat::Rect caption{r.left + 8, r.top, right, r.top + kLineHeight};
    // Hides the frame's line behind the caption, so it comes after the frame and before the text.
    canvas.fill(caption, kWindow);
    drawTextLines(canvas, caption, control.text, Anchor::Middle, false);
}

void drawButton(Canvas& canvas, const plat::ControlView& control)
{
    const uint32_t kind = control.style & kKindMask;
    // The order of the tests matters: 0x04 is a radio button although it lies in the check box
    // range. Kinds that match none of the tests become push buttons.
    if (kind == kButtonGroupBox)
        drawGroupBox(canvas, control);
    else if (kind == kButtonRadio || kind == kButtonAutoRadio)
        drawCheckMark(canvas, control, true);
    else if (kind >= kButtonCheckBoxFirst && kind <= kButtonCheckBoxLast)
        drawCheckMark(canvas, control, false);
    else
        drawPushButton(canvas, control.rect, control.text, kind == BS_DEFPUSHBUTTON);
}

// Edit fields, list boxes and combo boxes: a white well with a black edge.
void drawField(Canvas& canvas, const plat::ControlView& control)
{
    const plat::Rect& r = control.rect;
    canvas.fill(r, kWindow);
    canvas.frame(r, 1, kBlack);
    const plat::Rect inside = inset(r, 1);
    const int top = centredBaseline(inside) - kFontAscent;
    // In a field lower than a line the centred top would lie above the well, so the text starts at
    // the well's top and loses its lower part instead.
    drawTextLines(canvas, {inside.left + 2, std::max(inside.top, top), inside.right, inside.bottom},
                  control.text, Anchor::Start, false);
}

// A list box: a white well, its lines from the top, the selected one highlighted.
void drawList(Canvas& canvas, const plat::ControlView& control)
{
    const plat::Rect& r = control.rect;
    canvas.fill(r, kWindow);
    canvas.frame(r, 1, kBlack);
    const plat::Rect inside = inset(r, 1);
    canvas.beginClip(inside);
    int top = inside.top;
    // Stops at the first line that starts below the well; a line that is partly inside is still
    // drawn and cut by the clip.
    for (std::size_t i = 0; i < control.listItems.size() && top < inside.bottom; ++i) {
        // A negative selection matches no line, so nothing is highlighted.
        const bool selected = int(i) == control.listSelection;
        if (selected)
            canvas.fill({inside.left, top, inside.right, top + kLineHeight}, kActiveCaption);
        TextStyle style{selected ? kWhite : kWindowText};
        canvas.text({inside.left + 2, top + kFontAscent}, control.listItems[i], style);
        top += kLineHeight;
    }
    canvas.endClip();
}

// A class that is not named here is shown as plain text, wrapped from the top left of its
// rectangle.
void drawControl(Canvas& canvas, const plat::ControlView& control)
{
    if (sameName(control.className, "LISTBOX")) {
        drawList(canvas, control);
        return;
    }
    if (sameName(control.className, "STATIC"))
        drawStatic(canvas, control);
    else if (sameName(control.className, "BUTTON"))
        drawButton(canvas, control);
    else if (sameName(control.className, "EDIT") || sameName(control.className, "LISTBOX") ||
             sameName(control.className, "COMBOBOX"))
        drawField(canvas, control);
    else
        drawTextLines(canvas, control.rect, control.text, Anchor::Start, true);
}

} // namespace

void drawDialogBox(Canvas& canvas, const plat::WindowView& dialog)
{
    // This must come before the controls, since it fills the client area that they are drawn on.
    const plat::Rect client = drawNonClient(canvas, dialog);
    canvas.beginClip(client);
    for (const plat::ControlView& control : dialog.controls) drawControl(canvas, control);
    canvas.endClip();
}

} // namespace picture
