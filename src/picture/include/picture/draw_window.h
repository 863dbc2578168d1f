// One painter for each way a top-level window shows on the desktop. Each draws the whole window
// inside the group that the caller opened for it.
#pragma once

#include "picture/canvas.h"

#include "views.h"

namespace picture {

void drawProgramWindow(Canvas& canvas, const plat::WindowView& window);
// A minimized window: its icon at its rectangle and its caption under it.
void drawIconicWindow(Canvas& canvas, const plat::WindowView& window);
void drawMessageBox(Canvas& canvas, const plat::WindowView& window);
void drawDialogBox(Canvas& canvas, const plat::WindowView& window);

} // namespace picture
