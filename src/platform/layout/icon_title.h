// The title under a minimized window's icon. It is set in the icon title font (a small regular
// sans serif) and wrapped between words
// within the icon's cell, centred under the icon, on as many lines as it needs up to the cell's
// room; the desktop leaves that room under every row of icons, the bottom row included, so that a
// title stays whole on the screen.
#pragma once

#include "views.h"

#include <string>
#include <string_view>
#include <vector>

namespace plat {

constexpr int kIconTitleFontSize = 11;
constexpr int kIconTitleLineHeight = 13;
constexpr int kIconTitleMaxLines = 3;
constexpr int kIconTitleGap = 2; // between the icon and the top of its title
// The height under an icon that its title may take.
constexpr int kIconTitleRoom = kIconTitleGap + kIconTitleMaxLines * kIconTitleLineHeight + 2;
// The widest line of a title: the width of the cell, less the edges of the title's background.
constexpr int kIconTitleMaxWidth = 70;

struct IconTitle {
    Rect rect; // the background an active icon's title is drawn on
    std::vector<std::string> lines;
};

IconTitle layoutIconTitle(const Rect& icon, std::string_view caption);

} // namespace plat
