// What a box that waits for the user shows: its caption, its texts and its buttons. A message
// box has one text; a dialog box shows each of its static text controls, and its buttons are
// its push buttons.
#pragma once

#include "views.h"

#include <string>
#include <string_view>
#include <vector>

namespace cli {

std::vector<std::string> boxTexts(const plat::WindowView& box);
std::vector<std::string> boxButtons(const plat::WindowView& box);

// The text the user reads on a button or a menu item: the '&' that marks its access key taken
// out, and for a menu item the part after a tab (its shortcut) left off.
std::string visibleText(std::string_view rawText);

// `box "Dorvalet": Save this session? [Yes] [No]`
std::string boxLine(const plat::WindowView& box);

} // namespace cli
