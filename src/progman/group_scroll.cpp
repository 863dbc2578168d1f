// Scrolling: a group's items in rows, with a vertical scroll bar when they do not fit, and the
// main window's client area, with scroll bars when the groups reach beyond it, as Windows 3.1's
// MDI client scrolls its windows.
#include "progman.h"

#include "item_layout.h"

const int SCROLL_LINE = 16; // what an arrow of a scroll bar scrolls, in pixels
const int MOST_SCROLL = 32767;

// Where a scroll bar's action takes the position: a line or a page either way, or where the
// thumb was dragged; within the range.
static int ScrolledPosition(int position, WPARAM code, LPARAM lParam, int page, int minimum,
                            int maximum)
{
    switch (code) {
    case SB_LINEUP: position -= SCROLL_LINE; break;
    case SB_LINEDOWN: position += SCROLL_LINE; break;
    case SB_PAGEUP: position -= page; break;
    case SB_PAGEDOWN: position += page; break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: position = (int16_t)LOWORD(lParam); break;
    case SB_TOP: position = minimum; break;
    case SB_BOTTOM: position = maximum; break;
    }
    if (position < minimum) position = minimum;
    if (position > maximum) position = maximum;
    return position;
}

static int ScrollLimit(int size)
{
    return size > MOST_SCROLL ? MOST_SCROLL : size;
}

static void LayOutRows(GROUPWINDOW* group, int width)
{
    group->columns = ItemColumns(width);
    group->rowCount =
        LayoutItemRows(group->titleHeights, group->group.itemCount, group->columns, group->rowTops);
}

// Whether the bar shows is decided from the width the client area has without it, so that
// showing the bar (which narrows the rows) cannot take away the need for it.
void LayOutGroup(GROUPWINDOW* group)
{
    RECT client;
    GetClientRect(group->hwnd, &client);
    int minimum, maximum;
    GetScrollRange(group->hwnd, SB_VERT, &minimum, &maximum);
    int width = client.right + (maximum > minimum ? GetSystemMetrics(SM_CXVSCROLL) : 0);
    LayOutRows(group, width);
    if (group->rowTops[group->rowCount] > client.bottom)
        LayOutRows(group, width - GetSystemMetrics(SM_CXVSCROLL));
    int height = group->rowTops[group->rowCount];
    SetScrollRange(group->hwnd, SB_VERT, 0,
                   ScrollLimit(height > client.bottom ? height - client.bottom : 0), TRUE);
}

static void ScrollGroupTo(HWND hwnd, int position)
{
    int previous = GetScrollPos(hwnd, SB_VERT);
    if (position == previous) return;
    SetScrollPos(hwnd, SB_VERT, position, TRUE);
    ScrollWindow(hwnd, 0, previous - position, NULL, NULL);
}

LRESULT ScrollGroup(HWND hwnd, WPARAM code, LPARAM lParam)
{
    int minimum, maximum;
    GetScrollRange(hwnd, SB_VERT, &minimum, &maximum);
    RECT client;
    GetClientRect(hwnd, &client);
    ScrollGroupTo(hwnd, ScrolledPosition(GetScrollPos(hwnd, SB_VERT), code, lParam, client.bottom,
                                         minimum, maximum));
    return 0;
}

// The group scrolls just so far that the whole row of the item shows.
void ScrollItemIntoView(GROUPWINDOW* group, int index)
{
    if (index < 0 || index >= group->group.itemCount || group->columns < 1) return;
    int row = index / group->columns;
    if (row >= group->rowCount) return;
    RECT client;
    GetClientRect(group->hwnd, &client);
    int top = group->rowTops[row], bottom = group->rowTops[row + 1];
    int position = GetScrollPos(group->hwnd, SB_VERT);
    if (top < position)
        position = top;
    else if (bottom > position + client.bottom)
        position = bottom - client.bottom;
    int minimum, maximum;
    GetScrollRange(group->hwnd, SB_VERT, &minimum, &maximum);
    ScrollGroupTo(group->hwnd, ScrolledPosition(position, SB_ENDSCROLL, 0, 0, minimum, maximum));
}

// What the open groups cover of the main window's client area and beyond, in its client
// coordinates, the client area itself included.
static RECT GroupsExtent(const RECT* client)
{
    RECT extent = *client;
    for (int i = 0; i < groupCount; ++i) {
        HWND hwnd = groupWindows[i].hwnd;
        if (!hwnd || !IsWindowVisible(hwnd) || IsIconic(hwnd)) continue;
        if (IsZoomed(hwnd)) return *client;
        RECT rect;
        GetWindowRect(hwnd, &rect);
        POINT topLeft = {rect.left, rect.top}, bottomRight = {rect.right, rect.bottom};
        ScreenToClient(hwndProgman, &topLeft);
        ScreenToClient(hwndProgman, &bottomRight);
        if (topLeft.x < extent.left) extent.left = topLeft.x;
        if (topLeft.y < extent.top) extent.top = topLeft.y;
        if (bottomRight.x > extent.right) extent.right = bottomRight.x;
        if (bottomRight.y > extent.bottom) extent.bottom = bottomRight.y;
    }
    return extent;
}

// The client area's origin is always the position 0: the range reaches as far as the groups do
// on either side of it. As for a group, the need for each bar is decided from the client area
// without the bars, and a bar that shows may bring the need for the other.
void UpdateFrameScrollBars()
{
    if (!hwndProgman || IsIconic(hwndProgman)) return;
    RECT client;
    GetClientRect(hwndProgman, &client);
    int minimum, maximum;
    GetScrollRange(hwndProgman, SB_VERT, &minimum, &maximum);
    if (maximum > minimum) client.right = (int16_t)(client.right + GetSystemMetrics(SM_CXVSCROLL));
    GetScrollRange(hwndProgman, SB_HORZ, &minimum, &maximum);
    if (maximum > minimum)
        client.bottom = (int16_t)(client.bottom + GetSystemMetrics(SM_CYHSCROLL));
    RECT extent = GroupsExtent(&client);
    BOOL across = extent.left < 0 || extent.right > client.right;
    BOOL down = extent.top < 0 || extent.bottom > client.bottom;
    if (across) client.bottom = (int16_t)(client.bottom - GetSystemMetrics(SM_CYHSCROLL));
    if (down) client.right = (int16_t)(client.right - GetSystemMetrics(SM_CXVSCROLL));
    extent = GroupsExtent(&client);
    across = extent.left < 0 || extent.right > client.right;
    down = extent.top < 0 || extent.bottom > client.bottom;
    SetScrollRange(hwndProgman, SB_HORZ, across ? extent.left : 0,
                   across ? extent.right - client.right : 0, TRUE);
    SetScrollRange(hwndProgman, SB_VERT, down ? extent.top : 0,
                   down ? extent.bottom - client.bottom : 0, TRUE);
    SetScrollPos(hwndProgman, SB_HORZ, 0, TRUE);
    SetScrollPos(hwndProgman, SB_VERT, 0, TRUE);
}

LRESULT ScrollFrame(HWND hwnd, int bar, WPARAM code, LPARAM lParam)
{
    int minimum, maximum;
    GetScrollRange(hwnd, bar, &minimum, &maximum);
    if (maximum <= minimum) return 0;
    RECT client;
    GetClientRect(hwnd, &client);
    int page = bar == SB_VERT ? client.bottom : client.right;
    int position = ScrolledPosition(0, code, lParam, page, minimum, maximum);
    if (position == 0) return 0;
    ScrollWindow(hwnd, bar == SB_HORZ ? -position : 0, bar == SB_VERT ? -position : 0, NULL, NULL);
    UpdateFrameScrollBars();
    return 0;
}
