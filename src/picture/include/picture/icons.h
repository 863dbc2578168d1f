// Icons: a program's own from its pixels, the generic program icon for a class that has none,
// the four message-box icons, and the hourglass cursor.
#pragma once

#include "picture/canvas.h"

#include "views.h"

namespace picture {

constexpr int kIconSize = 32;

bool hasPixels(const plat::IconImage& icon);
// Stretches the icon over the rectangle, as one image; nothing when it has no pixels.
void drawIconImage(Canvas& canvas, const plat::IconImage& icon, const plat::Rect& at);
void drawProgramIcon(Canvas& canvas, Point topLeft);
// The icon of a message box for its MB_ICON* value; nothing for 0 or a value it does not know.
void drawBoxIcon(Canvas& canvas, int boxIcon, Point topLeft);
bool isKnownBoxIcon(int boxIcon);
void drawHourglass(Canvas& canvas, Point centre);

} // namespace picture
