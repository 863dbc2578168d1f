// The desktop as a picture: an SVG document of the screen as Windows 3.1 drew it, windows
// bottom-most first, minimized windows as icons, boxes with their text and buttons.
//
// Each window drawn is a group <g class="window" data-handle="0x0A2C" data-kind="..."> whose
// <title> is its caption; the kind is program, messagebox, dialog or icon (a minimized window).
// Hidden windows are not drawn. Push buttons are groups of class "button", the default one
// "button default"; an hourglass cursor is a group of class "cursor wait".
#pragma once

#include "views.h"

#include <string>

namespace picture {

std::string renderDesktopSvg(const plat::DesktopView& desktop);

} // namespace picture
