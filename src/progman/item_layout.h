// Where a group window's items stand: in rows of cells across its client area, left to right and
// top to bottom, as Windows 3.1 arranges icons: each cell as wide as the icon spacing, the icon
// centred at its top and the title, wrapped between words, centred under it.
#ifndef DORVALET_PROGMAN_ITEM_LAYOUT_H
#define DORVALET_PROGMAN_ITEM_LAYOUT_H

#include <windows.h>

const int ICON_SIZE = 32;
const int ITEM_CELL_WIDTH = 75;  // Windows' default icon spacing
const int ITEM_CELL_HEIGHT = 72; // the icon, a gap and three lines of title
const int ITEM_TOP_MARGIN = 6;
const int ITEM_TITLE_GAP = 2;
const int ITEM_TITLE_WIDTH = 71;

// The cells in one row of a client area this wide: at least one.
int ItemColumns(int clientWidth);

// The icon's and the title's room of the item at index, in the group's client coordinates.
void ItemCell(int index, int columns, RECT* icon, RECT* title);

// The item under the point (the icon or the title's room), or -1.
int ItemAtPoint(int x, int y, int itemCount, int columns);

// The item that an arrow key moves the selection to from selected; it stays where it is at an
// edge. key is VK_LEFT, VK_RIGHT, VK_UP or VK_DOWN.
int ItemAfterKey(int selected, UINT key, int itemCount, int columns);

#endif
