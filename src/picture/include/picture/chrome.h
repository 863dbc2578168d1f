// The non-client parts of a window, as Windows 3.1 painted them: the frame, the caption bar with
// its system-menu box and its minimize and maximize buttons, and the bevelled push button that
// boxes and dialogs share.
#pragma once

#include "picture/canvas.h"

#include "views.h"

namespace picture {

// Draws the frame and caption of the window and returns its client rectangle.
plat::Rect drawNonClient(Canvas& canvas, const plat::WindowView& window);

void drawPushButton(Canvas& canvas, const plat::Rect& rect, std::string_view rawText,
                    bool isDefault);

} // namespace picture
