// A popup menu as Windows 3.1 drew it: white, framed in black, an item a line with its check
// mark, its accelerator set to the right, grayed items in gray, the chosen one highlighted.
#pragma once

#include "picture/canvas.h"

#include "views.h"

#include <vector>

namespace picture {

struct MenuLayout {
    plat::Rect bounds;             // the whole menu on the screen
    std::vector<plat::Rect> items; // one a MenuItemView, separators included
};

// The menu with its top-left corner at `at`, moved to stay on a screen of that size.
MenuLayout layoutMenu(const std::vector<plat::MenuItemView>& items, Point at, int screenWidth,
                      int screenHeight);
// `highlighted` is the index of the item under the pointer, or -1.
void drawMenu(Canvas& canvas, const std::vector<plat::MenuItemView>& items,
              const MenuLayout& layout, int highlighted);

// What the item shows: "&Close\tAlt+F4" is "Close", with "Alt+F4" to the right.
struct MenuLabel {
    std::string text;
    int underline = -1;
    std::string accelerator;
};
MenuLabel menuLabelOf(const std::string& raw);

} // namespace picture
