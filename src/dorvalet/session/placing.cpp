#include "placing.h"

#include "window_table.h"

#include <string.h>

// A maximized or minimized window with its normal rectangle gets it back, so that Restore puts it
// where it stood before; the icon itself takes the next free place along the bottom.
static void PlaceWithNormalRect(const WindowEntry* entry)
{
    WINDOWPLACEMENT placement;
    memset(&placement, 0, sizeof(placement));
    placement.length = sizeof(placement);
    placement.showCmd = (UINT)entry->showCmd;
    placement.ptMinPosition.x = placement.ptMinPosition.y = -1;
    placement.ptMaxPosition.x = placement.ptMaxPosition.y = -1;
    placement.rcNormalPosition = entry->normalRect;
    SetWindowPlacement(entry->hwnd, &placement);
}

// A minimized window keeps its icon's place.
int PlaceWindows(int16_t count)
{
    int placed = 0;
    for (; placed < count && WindowTable[placed].hwnd != HWND_PENDING; ++placed) {
        const WindowEntry* entry = &WindowTable[placed];
        const RECT* r = &entry->rect;
        if (entry->hasNormalRect && entry->showCmd != SW_SHOWNORMAL) {
            PlaceWithNormalRect(entry);
            continue;
        }
        if (entry->showCmd != SW_SHOWMINNOACTIVE)
            MoveWindow(entry->hwnd, r->left, r->top, r->right - r->left, r->bottom - r->top, TRUE);
        ShowWindow(entry->hwnd, entry->showCmd);
    }
    return placed;
}
