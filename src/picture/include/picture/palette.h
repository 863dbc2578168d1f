// The colours of the Windows 3.1 default scheme, and the metrics of its VGA system font.
#pragma once

#include "picture/canvas.h"

namespace picture {

constexpr Colour kDesktop{0x008080};
constexpr Colour kBlack{0x000000};
constexpr Colour kWhite{0xFFFFFF};
constexpr Colour kButtonFace{0xC0C0C0};
constexpr Colour kButtonShadow{0x808080};
constexpr Colour kActiveCaption{0x000080};
constexpr Colour kInactiveCaption{0xFFFFFF};
constexpr Colour kActiveCaptionText{0xFFFFFF};
constexpr Colour kInactiveCaptionText{0x000000};
constexpr Colour kBorder{0xC0C0C0};
constexpr Colour kWindow{0xFFFFFF};
constexpr Colour kWindowText{0x000000};

constexpr int kSizingFrame = 4; // a sizing frame, its black edges included
constexpr int kDialogFrame = 4; // the frame of a box
constexpr int kCaptionBar = 18; // the caption bar, without the line under it
constexpr int kCaptionButton = 18;
constexpr int kFontAscent = 12; // from the top of a line of text to its base line

} // namespace picture
