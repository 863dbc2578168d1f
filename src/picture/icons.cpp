/*
 * Builds the fixed icons from a few flat shapes, laid one over another so that a slightly smaller
 * shape leaves the rim of the one beneath as its outline. Positions are offsets from a top-left
 * corner, in a cell of 32 by 32, except for the hourglass, which is placed by its centre. Icons
 * with their own pixels skip all this and go to the canvas as one image, once their pixel count
 * has been checked.
 */
#include "picture/icons.h"

#include "picture/palette.h"

#include <windows.h>

#include <array>

namespace picture {
namespace {

constexpr Colour kStopRed{0xFF0000};
constexpr Colour kWarningYellow{0xFFFF00};

plat::Rect offset(Point origin, int left, int top, int right, int bottom)
{
    return {origin.x + left, origin.y + top, origin.x + right, origin.y + bottom};
}

// The corners run clockwise from the top left. `in` moves the four straight sides towards the
// centre while the offsets 10 and 22 stay put: the top side lies at y + 1 for 0 and at y + 2 for
// 1.
void drawOctagon(Canvas& canvas, Point o, int in, Colour colour)
{
    const std::array<Point, 8> corners = {
        Point{o.x + 10, o.y + 1 + in},  Point{o.x + 22, o.y + 1 + in},
        Point{o.x + 31 - in, o.y + 10}, Point{o.x + 31 - in, o.y + 22},
        Point{o.x + 22, o.y + 31 - in}, Point{o.x + 10, o.y + 31 - in},
        Point{o.x + 1 + in, o.y + 22},  Point{o.x + 1 + in, o.y + 10}};
    canvas.polygon(corners, colour);
}

void drawStopSign(Canvas& canvas, Point o)
{
    drawOctagon(canvas, o, 0, kBlack);
    // One pixel further in than the black octagon, which stays visible as the edge.
    drawOctagon(canvas, o, 1, kStopRed);
    TextStyle style{kWhite, 9, true, Anchor::Middle};
    canvas.text({o.x + 16, o.y + 20}, "STOP", style);
}

void drawRoundSign(Canvas& canvas, Point o, Colour face)
{
    canvas.disc({o.x + 16, o.y + 16}, 15, kBlack);
    // Radius 14 over 15 leaves a black ring one pixel wide.
    canvas.disc({o.x + 16, o.y + 16}, 14, face);
}

void drawQuestionMark(Canvas& canvas, Point o)
{
    drawRoundSign(canvas, o, kWhite);
    TextStyle style{kActiveCaption, 24, true, Anchor::Middle};
    canvas.text({o.x + 16, o.y + 25}, "?", style);
}

void drawExclamationMark(Canvas& canvas, Point o)
{
    drawRoundSign(canvas, o, kWarningYellow);
    canvas.fill(offset(o, 14, 6, 18, 20), kBlack);
    // The dot starts at 23 and the bar above ends at 20, which leaves a gap of three pixels.
    canvas.fill(offset(o, 14, 23, 18, 27), kBlack);
}

void drawInformationMark(Canvas& canvas, Point o)
{
    drawRoundSign(canvas, o, kWhite);
    canvas.fill(offset(o, 14, 5, 18, 9), kActiveCaption);
    // This serif ends at 13, where the stem starts, and shares its right edge at 18, so the two
    // join into one shape. The foot at 25 joins the stem likewise but reaches two pixels past it
    // on both sides.
    canvas.fill(offset(o, 12, 11, 18, 13), kActiveCaption);
    canvas.fill(offset(o, 14, 13, 18, 25), kActiveCaption);
    canvas.fill(offset(o, 12, 25, 20, 27), kActiveCaption);
}

} // namespace

bool hasPixels(const plat::IconImage& icon)
{
    // The signs are tested first, as a negative size would become a huge size_t. The product is
    // taken in size_t because 65536 by 65536 overflows an int.
    return icon.width > 0 && icon.height > 0 &&
           icon.pixels.size() == static_cast<size_t>(icon.width) * icon.height;
}

void drawIconImage(Canvas& canvas, const plat::IconImage& icon, const plat::Rect& at)
{
    // This check lets the canvas index the pixels by width and height.
    if (hasPixels(icon)) canvas.image(icon, at);
}

void drawProgramIcon(Canvas& canvas, Point o)
{
    canvas.fill(offset(o, 2, 4, 30, 28), kBlack);
    // The fills from here on stay one pixel inside the black slab, and row 9 is left uncovered,
    // which gives the outline and the line under the caption.
    canvas.fill(offset(o, 3, 5, 29, 9), kActiveCaption);
    canvas.fill(offset(o, 3, 5, 7, 9), kButtonFace);
    canvas.fill(offset(o, 3, 10, 29, 27), kWhite);
    canvas.fill(offset(o, 5, 13, 20, 14), kButtonShadow);
    canvas.fill(offset(o, 5, 16, 24, 17), kButtonShadow);
    canvas.fill(offset(o, 5, 19, 16, 20), kButtonShadow);
}

// Compares whole values, so other message-box flags must be masked off first: MB_ICONSTOP |
// MB_OKCANCEL is 0x11 and does not match. The list has to agree with the cases of drawBoxIcon.
bool isKnownBoxIcon(int boxIcon)
{
    return boxIcon == MB_ICONSTOP || boxIcon == MB_ICONQUESTION || boxIcon == MB_ICONEXCLAMATION ||
           boxIcon == MB_ICONINFORMATION;
}

void drawBoxIcon(Canvas& canvas, int boxIcon, Point topLeft)
{
    switch (boxIcon) {
    case MB_ICONSTOP: drawStopSign(canvas, topLeft); break;
    case MB_ICONQUESTION: drawQuestionMark(canvas, topLeft); break;
    case MB_ICONEXCLAMATION: drawExclamationMark(canvas, topLeft); break;
    case MB_ICONINFORMATION: drawInformationMark(canvas, topLeft); break;
    }
}

// Covers 8 pixels to either side of the centre and 12 above and below it, 16 by 24 in all.
void drawHourglass(Canvas& canvas, Point c)
{
    const std::array<Point, 10> glass = {Point{c.x - 7, c.y - 10}, Point{c.x + 7, c.y - 10},
                                         Point{c.x + 7, c.y - 6},  Point{c.x + 2, c.y},
                                         Point{c.x + 7, c.y + 6},  Point{c.x + 7, c.y + 10},
                                         Point{c.x - 7, c.y + 10}, Point{c.x - 7, c.y + 6},
                                         Point{c.x - 2, c.y},      Point{c.x - 7, c.y - 6}};
    // Narrower than the glass by one pixel at each side but equally tall, since the bars drawn
    // last cover both ends. At the waist it is 2 wide inside the outline's 4.
    const std::array<Point, 10> inside = {Point{c.x - 6, c.y - 10}, Point{c.x + 6, c.y - 10},
                                          Point{c.x + 6, c.y - 6},  Point{c.x + 1, c.y},
                                          Point{c.x + 6, c.y + 6},  Point{c.x + 6, c.y + 10},
                                          Point{c.x - 6, c.y + 10}, Point{c.x - 6, c.y + 6},
                                          Point{c.x - 1, c.y},      Point{c.x - 6, c.y - 6}};
    const std::array<Point, 3> topSand = {Point{c.x - 4, c.y - 6}, Point{c.x + 4, c.y - 6},
                                          Point{c.x, c.y - 2}};
    // The base at 10 lies under the lower bar, which begins at 9, so the heap appears to rest on
    // it.
    const std::array<Point, 3> bottomSand = {Point{c.x, c.y + 4}, Point{c.x + 5, c.y + 10},
                                             Point{c.x - 5, c.y + 10}};
    canvas.polygon(glass, kBlack);
    canvas.polygon(inside, kWhite);
    canvas.polygon(topSand, kBlack);
    canvas.polygon(bottomSand, kBlack);
    // The bars come last to hide the open ends of the white interior, and overhang the glass by
    // one pixel on each side.
    canvas.fill({c.x - 8, c.y - 12, c.x + 8, c.y - 9}, kBlack);
    canvas.fill({c.x - 8, c.y + 9, c.x + 8, c.y + 12}, kBlack);
}

} // namespace picture
