// The group windows: children of the main window, each showing its items as icons with their
// titles in rows; a click selects an item, a double click or Enter starts it.
#include "progman.h"

#include "item_layout.h"

#include <string.h>

GROUPWINDOW* GroupOfWindow(HWND hwnd)
{
    for (int i = 0; i < groupCount; ++i)
        if (groupWindows[i].hwnd == hwnd) return &groupWindows[i];
    return NULL;
}

// The group brought on top last: the one Windows shows as active.
GROUPWINDOW* ActiveGroup()
{
    for (int i = 0; i < groupCount; ++i)
        if (groupWindows[i].hwnd == hwndActiveGroup) return &groupWindows[i];
    return NULL;
}

// The program's own path: the command line's first word.
static void ProgramOfCommand(const char* commandLine, char* path, int size)
{
    int length = 0;
    while (commandLine[length] && commandLine[length] != ' ' && length < size - 1) {
        path[length] = commandLine[length];
        ++length;
    }
    path[length] = '\0';
}

// The icons are extracted anew after every change to the items; the old ones are freed first,
// so that a long session of edits does not use up the machine's handles.
void LoadItemIcons(GROUPWINDOW* group)
{
    char path[COMMAND_SIZE];
    for (int i = 0; i < MAX_ITEMS; ++i) {
        if (group->icons[i] && group->icons[i] != hiconProgram) DestroyIcon(group->icons[i]);
        group->icons[i] = 0;
    }
    for (int i = 0; i < group->group.itemCount; ++i) {
        ProgramOfCommand(group->group.items[i].commandLine, path, sizeof(path));
        HICON icon = ExtractIcon(hinstProgman, path, 0);
        group->icons[i] = icon > 1 ? icon : hiconProgram;
    }
}

// The larger of the room right of the open groups and the room below them, in the main window's
// client area above the row of group icons along its bottom; FALSE when neither holds a group of
// two columns of items.
static BOOL FreeRoom(RECT* room)
{
    const int gap = 4, least = 2 * ITEM_CELL_WIDTH + 2 * GetSystemMetrics(SM_CXFRAME);
    RECT client;
    GetClientRect(hwndProgman, &client);
    RECT taken = {0, 0, 0, 0};
    for (int i = 0; i < groupCount; ++i) {
        HWND hwnd = groupWindows[i].hwnd;
        if (!hwnd || !IsWindowVisible(hwnd) || IsIconic(hwnd)) continue;
        RECT rect;
        GetWindowRect(hwnd, &rect);
        POINT bottomRight = {rect.right, rect.bottom};
        ScreenToClient(hwndProgman, &bottomRight);
        if (bottomRight.x > taken.right) taken.right = bottomRight.x;
        if (bottomRight.y > taken.bottom) taken.bottom = bottomRight.y;
    }
    int bottom = client.bottom - GetSystemMetrics(SM_CYICONSPACING);
    RECT right = {(int16_t)(taken.right + gap), gap, (int16_t)(client.right - gap),
                  (int16_t)bottom};
    RECT below = {gap, (int16_t)(taken.bottom + gap), (int16_t)(client.right - gap),
                  (int16_t)bottom};
    long rightArea = (long)(right.right - right.left) * (right.bottom - right.top);
    long belowArea = (long)(below.right - below.left) * (below.bottom - below.top);
    *room = rightArea >= belowArea ? right : below;
    return room->right - room->left >= least && room->bottom - room->top >= least / 2;
}

HWND CreateGroupWindow(GROUPWINDOW* group, int index)
{
    const PROGRAMGROUP* g = &group->group;
    int left = 8 + 24 * index, top = 8 + 24 * index, width = 300, height = 170;
    RECT room;
    // A group without a place of its own (the host's applications) takes the room the others
    // leave, so that it hides none of them.
    if (!g->hasPlace && FreeRoom(&room)) {
        left = room.left;
        top = room.top;
        width = room.right - room.left;
        height = room.bottom - room.top;
    }
    if (g->hasPlace) {
        left = g->place.left;
        top = g->place.top;
        width = g->place.right - g->place.left;
        height = g->place.bottom - g->place.top;
    }
    DWORD style =
        WS_CHILD | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
    group->hwnd = CreateWindow(GROUP_CLASS, g->name, style, left, top, width, height, hwndProgman,
                               (HMENU)(IDM_FIRSTGROUP + index), hinstProgman, NULL);
    if (group->hwnd) ShowWindow(group->hwnd, g->showCommand);
    return group->hwnd;
}

void RefreshGroup(GROUPWINDOW* group)
{
    if (group && group->hwnd) InvalidateRect(group->hwnd, NULL, TRUE);
}

void ActivateGroup(GROUPWINDOW* group)
{
    if (!group || !group->hwnd) return;
    GROUPWINDOW* previous = ActiveGroup();
    hwndActiveGroup = group->hwnd;
    BringWindowToTop(group->hwnd);
    SetFocus(group->hwnd);
    RefreshGroup(previous);
    RefreshGroup(group);
}

// Ctrl+Tab and Ctrl+F6: the bottom-most group comes to the top, so that each press shows the
// next one and all of them come round in turn.
void ActivateNextGroup()
{
    HWND bottom = GetWindow(hwndProgman, GW_CHILD);
    GROUPWINDOW* group = GroupOfWindow(bottom);
    if (group && group != ActiveGroup()) ActivateGroup(group);
}

void RememberGroupPlace(GROUPWINDOW* group)
{
    if (!group->hwnd) return;
    int state = IsZoomed(group->hwnd)   ? SW_SHOWMAXIMIZED
                : IsIconic(group->hwnd) ? SW_SHOWMINIMIZED
                                        : SW_SHOWNORMAL;
    group->group.showCommand = state;
    if (state != SW_SHOWNORMAL) return; // the normal place stays what it was
    RECT rect;
    GetWindowRect(group->hwnd, &rect);
    POINT topLeft = {rect.left, rect.top};
    POINT bottomRight = {rect.right, rect.bottom};
    ScreenToClient(hwndProgman, &topLeft);
    ScreenToClient(hwndProgman, &bottomRight);
    group->group.place.left = topLeft.x;
    group->group.place.top = topLeft.y;
    group->group.place.right = bottomRight.x;
    group->group.place.bottom = bottomRight.y;
    group->group.hasPlace = TRUE;
}

void StartItem(GROUPWINDOW* group, int index)
{
    if (!group || index < 0 || index >= group->group.itemCount) return;
    const PROGRAMITEM* item = &group->group.items[index];
    if (StartCommand(hwndProgman, item->commandLine, item->workingDirectory, item->runMinimized) &&
        minimizeOnUse)
        ShowWindow(hwndProgman, SW_MINIMIZE);
}

// The titles as the icon title font wraps them in an item's cell.
static void MeasureItemTitles(GROUPWINDOW* group, HDC dc)
{
    for (int i = 0; i < group->group.itemCount; ++i) {
        RECT room = {0, 0, ITEM_TITLE_WIDTH, 0};
        DrawText(dc, group->group.items[i].description, -1, &room,
                 DT_CALCRECT | DT_CENTER | DT_WORDBREAK | DT_NOPREFIX);
        group->titleHeights[i] = room.bottom - room.top;
    }
}

static void MoveRectDown(RECT* rect, int dy)
{
    rect->top = (int16_t)(rect->top + dy);
    rect->bottom = (int16_t)(rect->bottom + dy);
}

// Only the items that show in the client area are drawn, where the group is scrolled to.
static void DrawItems(HWND hwnd, GROUPWINDOW* group, HDC dc)
{
    RECT client;
    GetClientRect(hwnd, &client);
    int scrolled = GetScrollPos(hwnd, SB_VERT);
    BOOL active = group == ActiveGroup();
    for (int i = 0; i < group->group.itemCount; ++i) {
        RECT icon, title;
        ItemCell(i, group->columns, group->rowTops, group->titleHeights, &icon, &title);
        if (title.bottom <= scrolled || icon.top >= scrolled + client.bottom) continue;
        MoveRectDown(&icon, -scrolled);
        MoveRectDown(&title, -scrolled);
        DrawIcon(dc, icon.left, icon.top, group->icons[i] ? group->icons[i] : hiconProgram);
        BOOL highlighted = active && i == group->selected;
        SetBkMode(dc, highlighted ? OPAQUE : TRANSPARENT);
        SetBkColor(dc, GetSysColor(highlighted ? COLOR_HIGHLIGHT : COLOR_WINDOW));
        SetTextColor(dc, GetSysColor(highlighted ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
        DrawText(dc, group->group.items[i].description, -1, &title,
                 DT_CENTER | DT_WORDBREAK | DT_NOPREFIX);
    }
}

static LRESULT PaintItems(HWND hwnd)
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(hwnd, &paint);
    GROUPWINDOW* group = GroupOfWindow(hwnd);
    if (group && !IsIconic(hwnd)) {
        if (hfontIconTitle) SelectObject(dc, hfontIconTitle);
        MeasureItemTitles(group, dc);
        LayOutGroup(group);
        DrawItems(hwnd, group, dc);
    }
    EndPaint(hwnd, &paint);
    return 0;
}

static void SelectItem(GROUPWINDOW* group, int index)
{
    if (index == group->selected) return;
    group->selected = index;
    ScrollItemIntoView(group, index);
    RefreshGroup(group);
}

static LRESULT ClickItem(HWND hwnd, LPARAM lParam, BOOL twice)
{
    GROUPWINDOW* group = GroupOfWindow(hwnd);
    if (!group) return 0;
    if (group != ActiveGroup()) ActivateGroup(group);
    // A double click on a group's icon opens the group.
    if (IsIconic(hwnd)) {
        if (twice) ShowWindow(hwnd, SW_RESTORE);
        RefreshGroup(group);
        return 0;
    }
    int index =
        ItemAtPoint((int16_t)LOWORD(lParam), (int16_t)HIWORD(lParam) + GetScrollPos(hwnd, SB_VERT),
                    group->group.itemCount, group->columns, group->rowTops, group->titleHeights);
    if (index >= 0) SelectItem(group, index);
    if (twice && index >= 0) StartItem(group, index);
    return 0;
}

static LRESULT HandleKey(HWND hwnd, WPARAM key)
{
    GROUPWINDOW* group = GroupOfWindow(hwnd);
    if (!group) return 0;
    BOOL control = (GetKeyState(VK_CONTROL) & 0x8000) != 0;
    switch (key) {
    case VK_RETURN: StartItem(group, group->selected); return 0;
    case VK_DELETE: DeleteSelectedItem(hwndProgman); return 0;
    case VK_TAB:
    case VK_F6:
        if (control) ActivateNextGroup();
        return 0;
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
        SelectItem(group,
                   ItemAfterKey(group->selected, key, group->group.itemCount, group->columns));
        return 0;
    }
    return 0;
}

// Closing a group window makes it an icon, as in Windows 3.1: the group stays.
LRESULT CALLBACK GroupWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT: return PaintItems(hwnd);
    case WM_LBUTTONDOWN: return ClickItem(hwnd, lParam, FALSE);
    case WM_LBUTTONDBLCLK: return ClickItem(hwnd, lParam, TRUE);
    case WM_KEYDOWN: return HandleKey(hwnd, wParam);
    case WM_VSCROLL: return ScrollGroup(hwnd, wParam, lParam);
    case WM_CLOSE: ShowWindow(hwnd, SW_MINIMIZE); return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}
