// Where a group window's items stand: in rows of cells across its client area, left to right and
// top to bottom, as Windows 3.1 arranges icons: each cell as wide as the icon spacing, the icon
// centred at its top and the title, set in the icon title font and wrapped between words,
// centred under it. Each row is as tall as its tallest title needs, so that no title runs into
// the row below. Coordinates are the group's whole area of items, before it is scrolled.
#ifndef DORVALET_PROGMAN_ITEM_LAYOUT_H
#define DORVALET_PROGMAN_ITEM_LAYOUT_H

#include <windows.h>

const int ICON_SIZE = 32;
const int ITEM_CELL_WIDTH = 75; // Windows' default icon spacing
const int ITEM_TOP_MARGIN = 6;  // above the icons of a row
const int ITEM_TITLE_GAP = 2;   // between an icon and its title
const int ITEM_ROW_GAP = 4;     // below the tallest title of a row
const int ITEM_TITLE_WIDTH = 71;

// The cells in one row of a client area this wide: at least one.
int ItemColumns(int clientWidth);

// The top of each row, from titleHeights (the height of each item's title as it is wrapped);
// rowTops[rows] is the height all the rows take. rowTops has room for itemCount + 1 values.
// Gives the number of rows.
int LayoutItemRows(const int* titleHeights, int itemCount, int columns, int* rowTops);

// The icon's and the title's room of the item at index.
void ItemCell(int index, int columns, const int* rowTops, const int* titleHeights, RECT* icon,
              RECT* title);

// The item under the point (the icon or the title's room), or -1.
int ItemAtPoint(int x, int y, int itemCount, int columns, const int* rowTops,
                const int* titleHeights);

// The item that an arrow key moves the selection to from selected; it stays where it is at an
// edge. key is VK_LEFT, VK_RIGHT, VK_UP or VK_DOWN.
int ItemAfterKey(int selected, UINT key, int itemCount, int columns);

#endif
