// One painter for each way a top-level window shows on the desktop. Each draws the whole window
// inside the group that the caller opened for it.
#pragma once

#include "picture/svg_canvas.h"

#include "views.h"

namespace host::picture {

void drawProgramWindow(SvgCanvas& canvas, const plat::WindowView& window);
// A minimized window: its icon at its rectangle and its caption under it.
void drawIconicWindow(SvgCanvas& canvas, const plat::WindowView& window);
void drawMessageBox(SvgCanvas& canvas, const plat::WindowView& window);
void drawDialogBox(SvgCanvas& canvas, const plat::WindowView& window);

} // namespace host::picture
