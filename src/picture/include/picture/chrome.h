// The non-client parts of a window, as Windows 3.1 painted them: the frame, the caption bar with
// its system-menu box and its minimize and maximize buttons, and the bevelled push button that
// boxes and dialogs share.
#pragma once

#include "picture/canvas.h"

#include "views.h"

#include <optional>

namespace picture {

// Draws the frame and caption of the window and returns its client rectangle.
plat::Rect drawNonClient(Canvas& canvas, const plat::WindowView& window);

// A raised button's face: grey, lit along its top and left, shaded along its bottom and right.
void drawBevel(Canvas& canvas, const plat::Rect& rect);

// The window's own scroll bars (those that show) along the right and bottom of the area, which is
// what lies below its caption and menu bar; returns the client area they leave.
plat::Rect drawScrollBars(Canvas& canvas, const plat::Rect& area,
                          const std::optional<plat::ScrollBarView>& vertical,
                          const std::optional<plat::ScrollBarView>& horizontal);

void drawPushButton(Canvas& canvas, const plat::Rect& rect, std::string_view rawText,
                    bool isDefault);

} // namespace picture
