// Icons: a program's own from its pixels, the generic program icon for a class that has none,
// the four message-box icons, and the hourglass cursor.
#pragma once

#include "picture/svg_canvas.h"

#include "views.h"

namespace host::picture {

constexpr int kIconSize = 32;

bool hasPixels(const plat::IconImage& icon);
// Stretches the icon over the rectangle; one <rect> for each run of equal pixels in a row.
void drawIconImage(SvgCanvas& canvas, const plat::IconImage& icon, const plat::Rect& at);
void drawProgramIcon(SvgCanvas& canvas, Point topLeft);
// The icon of a message box for its MB_ICON* value; nothing for 0 or a value it does not know.
void drawBoxIcon(SvgCanvas& canvas, int boxIcon, Point topLeft);
bool isKnownBoxIcon(int boxIcon);
void drawHourglass(SvgCanvas& canvas, Point centre);

} // namespace host::picture
