// Where USER puts the parts of a message box. The box is as wide as its text needs, up to
// kBoxTextMaxWidth, past which the text wraps between words; the icon stands at the top left,
// the text to its right, and the buttons in one row along the bottom, centred. The machine makes
// the box's window by messageBoxRect, and a picture draws the box by layoutMessageBox, so the
// two agree on every line and every button.
#pragma once

#include "views.h"

#include <string>
#include <string_view>
#include <vector>

namespace plat {

// The frame of a box, and its caption bar with the line under it.
constexpr int kBoxFrame = 4;
constexpr int kBoxCaption = 19;
// The widest a line of a box's text stands: on a 640 x 480 screen, a box of the widest text and
// an icon is 508 pixels wide, about four fifths of the screen.
constexpr int kBoxTextMaxWidth = 420;

struct MessageBoxLayout {
    Rect icon; // where the icon stands, empty when the box has none
    Rect text; // the lines stand from its top, kSystemLineHeight apart
    std::vector<std::string> lines;
    std::vector<Rect> buttons; // one for each button text, in their order
};

// The box's window on a screen of the given size: sized to its text, icon and buttons (never
// wider than the screen), in the middle of the screen.
Rect messageBoxRect(std::string_view text, bool hasIcon, const std::vector<std::string>& buttons,
                    int screenWidth, int screenHeight);

// The client area of a box's window: the window less its frame and caption.
Rect messageBoxClient(const Rect& window);

// The parts of a box whose client area is client.
MessageBoxLayout layoutMessageBox(const Rect& client, std::string_view text, bool hasIcon,
                                  const std::vector<std::string>& buttons);

} // namespace plat
