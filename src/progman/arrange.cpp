// Cascade and Tile for the group windows; Arrange Icons for the items of the active group. The
// items always stand in the rows of item_layout.h (a group file keeps no place of its own for an
// item), so Auto Arrange is what the groups always do and Arrange Icons paints them anew.
#include "progman.h"

// The open groups, bottom-most first, as Windows stacks them.
static int OpenGroups(HWND* windows, int size)
{
    int count = 0;
    for (HWND child = GetWindow(hwndProgman, GW_CHILD); child && count < size;
         child = GetWindow(child, GW_HWNDNEXT))
        if (GroupOfWindow(child) && IsWindowVisible(child) && !IsIconic(child))
            windows[count++] = child;
    return count;
}

// The groups are arranged in the whole client area: its scroll bars go first, and come back
// only if the arranged groups still reach beyond it.
static void HideFrameScrollBars()
{
    SetScrollRange(hwndProgman, SB_HORZ, 0, 0, TRUE);
    SetScrollRange(hwndProgman, SB_VERT, 0, 0, TRUE);
}

void CascadeGroups()
{
    HWND windows[MAX_GROUPS];
    int count = OpenGroups(windows, MAX_GROUPS);
    HideFrameScrollBars();
    RECT client;
    GetClientRect(hwndProgman, &client);
    const int step = 24; // a caption bar and its frame
    for (int i = 0; i < count; ++i) {
        int width = client.right - step * (count - 1);
        int height = client.bottom - step * (count - 1);
        if (IsZoomed(windows[i])) ShowWindow(windows[i], SW_SHOWNORMAL);
        MoveWindow(windows[i], step * i, step * i, width, height, TRUE);
        RefreshGroup(GroupOfWindow(windows[i]));
    }
    UpdateFrameScrollBars();
}

// Side by side in as many rows as the square root of their number, as Windows tiles them.
void TileGroups()
{
    HWND windows[MAX_GROUPS];
    int count = OpenGroups(windows, MAX_GROUPS);
    if (count == 0) return;
    HideFrameScrollBars();
    RECT client;
    GetClientRect(hwndProgman, &client);
    int rows = 1;
    while ((rows + 1) * (rows + 1) <= count) ++rows;
    int placed = 0;
    for (int row = 0; row < rows; ++row) {
        int inRow = (count - placed) / (rows - row);
        int top = client.bottom * row / rows, bottom = client.bottom * (row + 1) / rows;
        for (int column = 0; column < inRow; ++column) {
            int left = client.right * column / inRow, right = client.right * (column + 1) / inRow;
            HWND window = windows[count - 1 - placed];
            if (IsZoomed(window)) ShowWindow(window, SW_SHOWNORMAL);
            MoveWindow(window, left, top, right - left, bottom - top, TRUE);
            RefreshGroup(GroupOfWindow(window));
            ++placed;
        }
    }
    UpdateFrameScrollBars();
}

void ArrangeItems(GROUPWINDOW* group)
{
    RefreshGroup(group);
}
