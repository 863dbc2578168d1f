/*
 * Draws what stands inside a window's client area: the menu bar and the child windows, either as
 * framed windows or as icons with titles. frameOfChild presents a child as a window, so that the
 * drawing and layout of ordinary frames serve for it too. Children are drawn in list order, later
 * ones over earlier ones, and those outside the part being painted are skipped. layoutMenuBar
 * places the titles for both the plain and the lit drawing, so the two agree when given the same
 * client area.
 */
#include "picture/child_windows.h"

#include "picture/chrome.h"
#include "picture/icons.h"
#include "picture/layout.h"
#include "picture/palette.h"
#include "picture/text_layout.h"

#include "icon_title.h"

#include <windows.h>

#include <algorithm>

namespace picture {
namespace {

constexpr int kMenuTitleGap = 8; // on either side of a title

Colour colourOf(uint32_t rgb)
{
    // Drops the top byte, so 0x01FF0000 becomes 0xFF0000.
    return Colour{rgb & 0xFFFFFF};
}

void drawIcon(Canvas& canvas, const std::optional<plat::IconImage>& icon, const plat::Rect& at)
{
    if (icon && hasPixels(*icon))
        drawIconImage(canvas, *icon, at);
    else
        drawProgramIcon(canvas, {at.left, at.top});
}

// DrawText: lines wrapped to the rectangle when it was asked to break words, each centred or
// set from the left, on the background colour when the mode was opaque.
void drawPaintedText(Canvas& canvas, const plat::PaintView& text)
{
    const bool centred = (text.format & DT_CENTER) != 0;
    const bool bold = !text.iconTitleFont;
    const int size = bold ? plat::kSystemFontSize : plat::kIconTitleFontSize;
    const int lineHeight = bold ? kLineHeight : plat::kIconTitleLineHeight;
    const int ascent = bold ? kFontAscent : plat::kIconTitleLineHeight - 2;
    std::vector<std::string> lines;
    // The wrapping width is kept to at least 1 even for an empty or inverted rectangle. Without
    // DT_WORDBREAK the text stays one line, however wide.
    if (text.format & DT_WORDBREAK)
        lines = wrapText(text.text, std::max(1, widthOf(text.rect)), size, bold);
    else
        lines.push_back(text.text);
    TextStyle style{colourOf(text.textColour), size, bold};
    style.anchor = centred ? Anchor::Middle : Anchor::Start;
    const int centre = (text.rect.left + text.rect.right) / 2;
    int top = text.rect.top;
    for (const std::string& line : lines) {
        const int width = textWidth(line, size, bold);
        const int left = centred ? centre - width / 2 : text.rect.left;
        if (text.opaque)
            canvas.fill({left - 1, top, left + width + 1, top + lineHeight},
                        colourOf(text.backColour));
        // A centred line is passed by its centre, since the canvas does the shifting for a middle
        // anchor; passing left would shift it twice.
        canvas.text({centred ? centre : left, top + ascent}, line, style);
        top += lineHeight;
    }
}

void drawPainted(Canvas& canvas, const plat::ControlView& child)
{
    for (const plat::PaintView& item : child.painted) {
        if (item.kind == plat::PaintKind::Icon)
            drawIcon(canvas, item.icon, item.rect);
        else
            drawPaintedText(canvas, item);
    }
}

// A minimized child: its icon, and its title under it in black, or highlighted when active.
void drawChildIcon(Canvas& canvas, const plat::ControlView& child)
{
    drawIcon(canvas, child.icon, child.rect);
    const plat::IconTitle title = plat::layoutIconTitle(child.rect, child.text);
    if (child.active) canvas.fill(title.rect, kActiveCaption);
    const TextStyle style{child.active ? kWhite : kBlack, plat::kIconTitleFontSize, false,
                          Anchor::Middle};
    const int centre = (child.rect.left + child.rect.right) / 2;
    int baseline = title.rect.top + plat::kIconTitleLineHeight - 2;
    for (const std::string& line : title.lines) {
        canvas.text({centre, baseline}, line, style);
        baseline += plat::kIconTitleLineHeight;
    }
}

void drawChildFrame(Canvas& canvas, const plat::ControlView& child)
{
    // The frame is drawn first, the scroll bars then take their share of its client, and the
    // painted items get what remains.
    const plat::Rect client = drawScrollBars(canvas, drawNonClient(canvas, frameOfChild(child)),
                                             child.verticalBar, child.horizontalBar);
    // Tested only after the frame is drawn, as the frame may need painting where the contents do
    // not.
    if (!canvas.shows(client)) return;
    canvas.beginClip(client);
    drawPainted(canvas, child);
    canvas.endClip();
}

bool isWindowInside(const plat::ControlView& child)
{
    // WS_CAPTION is made of two bits, so both are compared; a child with only a border has just
    // one of them. A child without a caption still counts once it has painted something.
    return (child.style & WS_CAPTION) == WS_CAPTION || !child.painted.empty();
}

} // namespace

// Carries over the fields that a frame is drawn from, so that layoutNonClient and drawNonClient
// can take a child. A further field that affects the frame must be copied here as well.
plat::WindowView frameOfChild(const plat::ControlView& child)
{
    plat::WindowView frame;
    frame.caption = child.text;
    frame.rect = child.rect;
    frame.style = child.style;
    frame.state = child.state;
    frame.active = child.active;
    return frame;
}

// A minimized child also covers its title, which can reach past the icon: an icon from 10 to 42
// with a title from 0 to 52 gives 0 to 52. Too small an extent would leave parts of a title
// unpainted or stale.
plat::Rect drawnExtentOf(const plat::ControlView& child)
{
    if (child.state != plat::ShowState::Minimized) return child.rect;
    const plat::Rect title = plat::layoutIconTitle(child.rect, child.text).rect;
    return {std::min(child.rect.left, title.left), std::min(child.rect.top, title.top),
            std::max(child.rect.right, title.right), std::max(child.rect.bottom, title.bottom)};
}

namespace {

void drawMenuTitle(Canvas& canvas, const plat::Rect& place, const std::string& title, bool lit)
{
    // An unlit title paints no background and relies on the bar having been filled before it.
    if (lit) canvas.fill(place, kActiveCaption);
    const Label label = parseMnemonic(title);
    TextStyle style{lit ? kWhite : kWindowText};
    style.underline = label.underline;
    canvas.text({place.left + kMenuTitleGap, place.top + kFontAscent + 2}, label.text, style);
}

} // namespace

// Titles stand side by side from the left of the client, without wrapping, and may run past its
// right edge. Widths are measured after parseMnemonic, so the mnemonic's marker takes no room. A
// title 30 wide gets a place 46 wide, and the next one starts right there.
std::vector<plat::Rect> layoutMenuBar(const plat::Rect& client,
                                      const std::vector<std::string>& titles)
{
    std::vector<plat::Rect> places;
    int left = client.left;
    for (const std::string& title : titles) {
        const int right = left + textWidth(parseMnemonic(title).text) + 2 * kMenuTitleGap;
        places.push_back({left, client.top, right, client.top + kMenuBarHeight});
        left = right;
    }
    return places;
}

plat::Rect drawMenuBar(Canvas& canvas, const plat::Rect& client,
                       const std::vector<std::string>& titles)
{
    const plat::Rect bar{client.left, client.top, client.right, client.top + kMenuBarHeight};
    canvas.fill(bar, kWindow);
    // The line lies below the bar, so the bar takes kMenuBarHeight + 1 rows in all.
    canvas.fill({bar.left, bar.bottom, bar.right, bar.bottom + 1}, kBlack);
    // Cuts off titles that run past the right edge.
    canvas.beginClip(bar);
    const std::vector<plat::Rect> places = layoutMenuBar(client, titles);
    for (std::size_t i = 0; i < titles.size(); ++i)
        drawMenuTitle(canvas, places[i], titles[i], false);
    canvas.endClip();
    // In a client too short for the bar, the rest becomes empty rather than inverted.
    return {client.left, bar.bottom + 1, client.right, std::max(bar.bottom + 1, client.bottom)};
}

void drawLitMenuTitle(Canvas& canvas, const plat::WindowView& window, std::size_t title)
{
    // Guards the indexing below, since layoutMenuBar gives one place for each title.
    if (title >= window.menuBar.size()) return;
    const plat::Rect client = layoutNonClient(window).client;
    const plat::Rect place = layoutMenuBar(client, window.menuBar)[title];
    // The same clip as for the plain bar, so the highlight cannot spill over the frame.
    canvas.beginClip({client.left, client.top, client.right, client.top + kMenuBarHeight});
    drawMenuTitle(canvas, place, window.menuBar[title], true);
    canvas.endClip();
}

void drawChildWindows(Canvas& canvas, const plat::WindowView& window, const plat::Rect& client)
{
    canvas.beginClip(client);
    for (const plat::ControlView& child : window.controls) {
        if (!child.visible || !isWindowInside(child)) continue;
        // Tests the whole drawn extent rather than the rectangle, or a minimized child would be
        // skipped when only its title needs painting.
        if (!canvas.shows(drawnExtentOf(child))) continue;
        canvas.beginGroup("child");
        if (child.state == plat::ShowState::Minimized)
            drawChildIcon(canvas, child);
        else
            drawChildFrame(canvas, child);
        canvas.endGroup();
    }
    canvas.endClip();
}

} // namespace picture
