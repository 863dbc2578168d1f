/*
 * Works out where a group's items stand and which of them a point or an arrow key leads to, by
 * arithmetic alone and with no state kept between calls. LayoutItemRows needs the column count
 * from ItemColumns and fills rowTops, which ItemCell then reads to place one item and ItemAtPoint
 * reads through ItemCell. All three must be given the same columns and title heights, or the cells
 * no longer match the rows.
 */
#include "item_layout.h"

int ItemColumns(int clientWidth)
{
    int columns = clientWidth / ITEM_CELL_WIDTH;
    return columns < 1 ? 1 : columns;
}

int LayoutItemRows(const int* titleHeights, int itemCount, int columns, int* rowTops)
{
    // Rounded up: 7 items in 3 columns give (7 + 2) / 3 = 3 rows; no items give 0 rows and
    // rowTops[0] = 0.
    int rows = (itemCount + columns - 1) / columns;
    int top = 0;
    for (int row = 0; row < rows; ++row) {
        rowTops[row] = top;
        int tallest = 0;
        for (int i = row * columns; i < itemCount && i < (row + 1) * columns; ++i)
            if (titleHeights[i] > tallest) tallest = titleHeights[i];
        top += ITEM_TOP_MARGIN + ICON_SIZE + ITEM_TITLE_GAP + tallest + ITEM_ROW_GAP;
    }
    rowTops[rows] = top;
    return rows;
}

void ItemCell(int index, int columns, const int* rowTops, const int* titleHeights, RECT* icon,
              RECT* title)
{
    int left = (index % columns) * ITEM_CELL_WIDTH;
    int top = rowTops[index / columns] + ITEM_TOP_MARGIN;
    icon->left = (int16_t)(left + (ITEM_CELL_WIDTH - ICON_SIZE) / 2);
    icon->top = (int16_t)top;
    icon->right = (int16_t)(icon->left + ICON_SIZE);
    icon->bottom = (int16_t)(top + ICON_SIZE);
    title->left = (int16_t)(left + (ITEM_CELL_WIDTH - ITEM_TITLE_WIDTH) / 2);
    title->top = (int16_t)(icon->bottom + ITEM_TITLE_GAP);
    title->right = (int16_t)(title->left + ITEM_TITLE_WIDTH);
    title->bottom = (int16_t)(title->top + titleHeights[index]);
}

static BOOL Inside(const RECT* rect, int x, int y)
{
    return x >= rect->left && x < rect->right && y >= rect->top && y < rect->bottom;
}

int ItemAtPoint(int x, int y, int itemCount, int columns, const int* rowTops,
                const int* titleHeights)
{
    for (int i = 0; i < itemCount; ++i) {
        RECT icon, title;
        ItemCell(i, columns, rowTops, titleHeights, &icon, &title);
        if (Inside(&icon, x, y) || Inside(&title, x, y)) return i;
    }
    return -1;
}

int ItemAfterKey(int selected, UINT key, int itemCount, int columns)
{
    if (itemCount == 0) return -1;
    if (selected < 0) return 0;
    int next = selected;
    switch (key) {
    case VK_LEFT: next = selected - 1; break;
    case VK_RIGHT: next = selected + 1; break;
    case VK_UP: next = selected - columns; break;
    case VK_DOWN: next = selected + columns; break;
    }
    // With 7 items in 3 columns, Down from 5 would reach 8 and stays at 5, while Right from 2 goes
    // on to 3 in the next row.
    return next < 0 || next >= itemCount ? selected : next;
}
