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

void PlaceWindow(const WindowEntry* entry)
{
    const RECT* r = &entry->rect;
    if (entry->hasNormalRect && entry->showCmd != SW_SHOWNORMAL) {
        PlaceWithNormalRect(entry);
        return;
    }
    if (entry->showCmd != SW_SHOWMINNOACTIVE)
        MoveWindow(entry->hwnd, r->left, r->top, r->right - r->left, r->bottom - r->top, TRUE);
    ShowWindow(entry->hwnd, entry->showCmd);
}

int PlaceWindows(int16_t count)
{
    int placed = 0;
    for (int i = 0; i < count; ++i) {
        if (WindowTable[i].hwnd == HWND_PENDING) continue;
        PlaceWindow(&WindowTable[i]);
        ++placed;
    }
    return placed;
}
