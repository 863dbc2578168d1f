/*
 * Works out the grid of a group's items by arithmetic alone, keeping no state and drawing nothing.
 * ItemAtPoint tests the same rectangles that ItemCell gives for painting, so a click finds the
 * item seen there.
 */
#include "item_layout.h"

int ItemColumns(int clientWidth)
{
    int columns = clientWidth / ITEM_CELL_WIDTH;
    // ItemCell divides by this, so a window narrower than one cell must not give 0.
    return columns < 1 ? 1 : columns;
}

void ItemCell(int index, int columns, RECT* icon, RECT* title)
{
    int left = (index % columns) * ITEM_CELL_WIDTH;
    // Item 5 in 4 columns is in column 1, row 1: left 75, top 78, and its icon starts at 96.
    int top = (index / columns) * ITEM_CELL_HEIGHT + ITEM_TOP_MARGIN;
    icon->left = (int16_t)(left + (ITEM_CELL_WIDTH - ICON_SIZE) / 2);
    icon->top = (int16_t)top;
    icon->right = (int16_t)(icon->left + ICON_SIZE);
    icon->bottom = (int16_t)(top + ICON_SIZE);
    title->left = (int16_t)(left + (ITEM_CELL_WIDTH - ITEM_TITLE_WIDTH) / 2);
    title->top = (int16_t)(icon->bottom + ITEM_TITLE_GAP);
    title->right = (int16_t)(title->left + ITEM_TITLE_WIDTH);
    title->bottom = (int16_t)(top + ITEM_CELL_HEIGHT - ITEM_TOP_MARGIN);
}

static BOOL Inside(const RECT* rect, int x, int y)
{
    return x >= rect->left && x < rect->right && y >= rect->top && y < rect->bottom;
}

int ItemAtPoint(int x, int y, int itemCount, int columns)
{
    for (int i = 0; i < itemCount; ++i) {
        RECT icon, title;
        ItemCell(i, columns, &icon, &title);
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
    // With 5 items in 4 columns, Down from 2 would be 6, so 2 stays.
    return next < 0 || next >= itemCount ? selected : next;
}
