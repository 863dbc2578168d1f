// A window's own scroll bars as Windows 3.1 drew them: a grey shaft in a black outline, a raised
// arrow button at either end and the raised square thumb, each outlined in black.
#include "picture/chrome.h"
#include "picture/palette.h"

#include "scroll_bar_layout.h"

#include <windows.h>

namespace picture {
namespace {

enum class Points { Up, Down, Left, Right };

// A solid triangle of four rows (or columns), its point the way it points, centred in r.
void drawArrow(Canvas& canvas, const plat::Rect& r, Points points)
{
    constexpr int rows = 4;
    const int cx = r.left + (widthOf(r) - 1) / 2;
    const int cy = r.top + (heightOf(r) - 1) / 2;
    for (int row = 0; row < rows; ++row) {
        const bool tipFirst = points == Points::Up || points == Points::Left;
        const int half = tipFirst ? row : rows - 1 - row;
        const int at = row - rows / 2;
        if (points == Points::Up || points == Points::Down)
            canvas.fill({cx - half, cy + at, cx + half + 1, cy + at + 1}, kBlack);
        else
            canvas.fill({cx + at, cy - half, cx + at + 1, cy + half + 1}, kBlack);
    }
}

void drawRaised(Canvas& canvas, const plat::Rect& r)
{
    canvas.frame(r, 1, kBlack);
    if (widthOf(r) > 2 && heightOf(r) > 2) drawBevel(canvas, inset(r, 1));
}

void drawBar(Canvas& canvas, const plat::Rect& bar, bool vertical, const plat::ScrollBarView& state)
{
    canvas.beginGroup(vertical ? "scroll-bar vertical" : "scroll-bar horizontal");
    canvas.fill(bar, kButtonFace);
    canvas.frame(bar, 1, kBlack);
    const plat::ScrollBarParts parts = plat::layoutScrollBar(bar, vertical, state);
    drawRaised(canvas, parts.lineUp);
    drawArrow(canvas, parts.lineUp, vertical ? Points::Up : Points::Left);
    drawRaised(canvas, parts.lineDown);
    drawArrow(canvas, parts.lineDown, vertical ? Points::Down : Points::Right);
    if (parts.thumb) drawRaised(canvas, *parts.thumb);
    canvas.endGroup();
}

} // namespace

plat::Rect drawScrollBars(Canvas& canvas, const plat::Rect& area,
                          const std::optional<plat::ScrollBarView>& vertical,
                          const std::optional<plat::ScrollBarView>& horizontal)
{
    const uint32_t shown = (vertical ? WS_VSCROLL : 0u) | (horizontal ? WS_HSCROLL : 0u);
    const plat::ScrollBarPlaces places = plat::placeScrollBars(area, shown);
    if (places.vertical) drawBar(canvas, *places.vertical, true, *vertical);
    if (places.horizontal) drawBar(canvas, *places.horizontal, false, *horizontal);
    if (places.corner) canvas.fill(*places.corner, kButtonFace);
    return places.client;
}

} // namespace picture
