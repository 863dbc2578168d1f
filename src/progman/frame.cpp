// The main window: its menu bar, the commands, and the end of Windows. Program Manager is the
// shell: closing it ends the Windows session, after asking.
#include "progman.h"

#include <stdio.h>

// Serves the main window: FrameWndProc takes its messages and hands each to a small handler. The
// ids given to the items here tie the parts together, since PrepareMenu checks and grays them by
// id just before a popup opens, and a choice comes back as WM_COMMAND to HandleCommand, which
// works on the active group or flips an option. The popup kept in hmenuWindow is compared and
// refilled later, so the bar has to be built before a menu opens.
HMENU BuildMenuBar()
{
    HMENU bar = CreateMenu();
    HMENU file = CreatePopupMenu();
    AppendMenu(file, MF_STRING, IDM_NEW, "&New...");
    AppendMenu(file, MF_STRING, IDM_OPEN, "&Open\tEnter");
    AppendMenu(file, MF_STRING | MF_GRAYED, IDM_MOVE, "&Move...\tF7");
    AppendMenu(file, MF_STRING | MF_GRAYED, IDM_COPY, "&Copy...\tF8");
    AppendMenu(file, MF_STRING, IDM_DELETE, "&Delete\tDel");
    AppendMenu(file, MF_STRING, IDM_PROPERTIES, "&Properties...\tAlt+Enter");
    AppendMenu(file, MF_SEPARATOR, 0, NULL);
    AppendMenu(file, MF_STRING, IDM_RUN, "&Run...");
    AppendMenu(file, MF_SEPARATOR, 0, NULL);
    AppendMenu(file, MF_STRING, IDM_EXIT, "E&xit Windows...");
    HMENU options = CreatePopupMenu();
    AppendMenu(options, MF_STRING, IDM_AUTOARRANGE, "&Auto Arrange");
    AppendMenu(options, MF_STRING, IDM_MINONRUN, "&Minimize on Use");
    AppendMenu(options, MF_STRING, IDM_SAVESETTINGS, "&Save Settings on Exit");
    hmenuWindow = CreatePopupMenu();
    AppendMenu(hmenuWindow, MF_STRING, IDM_CASCADE, "&Cascade\tShift+F5");
    AppendMenu(hmenuWindow, MF_STRING, IDM_TILE, "&Tile\tShift+F4");
    AppendMenu(hmenuWindow, MF_STRING, IDM_ARRANGE, "&Arrange Icons");
    HMENU help = CreatePopupMenu();
    AppendMenu(help, MF_STRING, IDM_ABOUT, "&About Program Manager...");
    AppendMenu(bar, MF_POPUP, file, "&File");
    AppendMenu(bar, MF_POPUP, options, "&Options");
    AppendMenu(bar, MF_POPUP, hmenuWindow, "&Window");
    AppendMenu(bar, MF_POPUP, help, "&Help");
    return bar;
}

static UINT CheckFlag(BOOL on)
{
    return MF_BYCOMMAND | (on ? MF_CHECKED : MF_UNCHECKED);
}

// The Window menu lists the groups after its three commands and a separator, the active one
// checked, numbered as Windows numbers them.
static void ListGroupsInWindowMenu()
{
    while (GetMenuItemCount(hmenuWindow) > 3) RemoveMenu(hmenuWindow, 3, MF_BYPOSITION);
    // The separator lands at position 3, so the next refill removes it together with the old group
    // entries.
    if (groupCount > 0) AppendMenu(hmenuWindow, MF_SEPARATOR, 0, NULL);
    GROUPWINDOW* active = ActiveGroup();
    char text[GROUP_NAME_SIZE + 16];
    for (int i = 0; i < groupCount; ++i) {
        // The first group, if named Main, becomes "&1 Main". From the tenth on the mnemonic is the
        // first digit only: "&10" answers to 1 again.
        snprintf(text, sizeof(text), "&%d %.63s", i + 1, groupWindows[i].group.name);
        AppendMenu(hmenuWindow, MF_STRING, IDM_FIRSTGROUP + i, text);
        CheckMenuItem(hmenuWindow, IDM_FIRSTGROUP + i, CheckFlag(&groupWindows[i] == active));
    }
}

// Runs for whichever popup is about to open without telling them apart: an id that the popup does
// not hold is simply not found, and the call changes nothing.
static LRESULT PrepareMenu(HMENU menu)
{
    CheckMenuItem(menu, IDM_AUTOARRANGE, CheckFlag(autoArrange));
    CheckMenuItem(menu, IDM_MINONRUN, CheckFlag(minimizeOnUse));
    CheckMenuItem(menu, IDM_SAVESETTINGS, CheckFlag(saveSettings));
    GROUPWINDOW* group = ActiveGroup();
    // A negative selected means that no item is chosen; the item commands then stay gray, as they
    // do without an active group.
    UINT itemFlags = MF_BYCOMMAND | (group && group->selected >= 0 ? MF_ENABLED : MF_GRAYED);
    EnableMenuItem(menu, IDM_OPEN, itemFlags);
    EnableMenuItem(menu, IDM_DELETE, itemFlags);
    EnableMenuItem(menu, IDM_PROPERTIES, itemFlags);
    EnableMenuItem(menu, IDM_NEW, MF_BYCOMMAND | (group ? MF_ENABLED : MF_GRAYED));
    if (menu == hmenuWindow) ListGroupsInWindowMenu();
    return 0;
}

// The new state goes to the INI file at once, so it is kept whether or not saveSettings is on.
static void ToggleOption(BOOL* option, const char* key)
{
    *option = !*option;
    WritePrivateProfileString("Settings", key, *option ? "1" : "0", PROGMAN_INI);
}

// Returns 0 whatever the answer, so WM_CLOSE never reaches DefWindowProc, which would destroy the
// window even after Cancel.
static LRESULT ConfirmExitWindows(HWND hwnd)
{
    if (MessageBox(hwnd, "This will end your Windows session.", PROGMAN_NAME,
                   MB_OKCANCEL | MB_ICONINFORMATION) == IDOK)
        ExitWindows(0, 0);
    return 0;
}

static LRESULT HandleCommand(HWND hwnd, WPARAM command)
{
    GROUPWINDOW* group = ActiveGroup();
    switch (command) {
    case IDM_NEW: NewItem(hwnd); return 0;
    // Without an active group the index is -1; StartItem returns early for a NULL group and for a
    // negative index.
    case IDM_OPEN: StartItem(group, group ? group->selected : -1); return 0;
    case IDM_DELETE: DeleteSelectedItem(hwnd); return 0;
    case IDM_PROPERTIES: EditItemProperties(hwnd); return 0;
    case IDM_RUN: ShowRunBox(hwnd); return 0;
    case IDM_EXIT: return ConfirmExitWindows(hwnd);
    case IDM_AUTOARRANGE: ToggleOption(&autoArrange, "AutoArrange"); return 0;
    case IDM_MINONRUN: ToggleOption(&minimizeOnUse, "MinOnRun"); return 0;
    case IDM_SAVESETTINGS: ToggleOption(&saveSettings, "SaveSettings"); return 0;
    case IDM_CASCADE: CascadeGroups(); return 0;
    case IDM_TILE: TileGroups(); return 0;
    case IDM_ARRANGE: ArrangeItems(group); return 0;
    case IDM_ABOUT: ShowProgmanAbout(hwnd); return 0;
    }
    // The ids run parallel to groupWindows, as the Window menu lists them: IDM_FIRSTGROUP + 2 is
    // groupWindows[2], shown as number 3. The upper bound keeps any other id from indexing past
    // the groups in use.
    if (command >= IDM_FIRSTGROUP && command < IDM_FIRSTGROUP + groupCount) {
        GROUPWINDOW* chosen = &groupWindows[command - IDM_FIRSTGROUP];
        // ActivateGroup only raises and focuses a window, so an icon has to be opened first.
        if (IsIconic(chosen->hwnd)) ShowWindow(chosen->hwnd, SW_RESTORE);
        ActivateGroup(chosen);
    }
    return 0;
}

// The settings are written while Windows asks, so that a box about a group file that cannot be
// written can still be shown.
static LRESULT AnswerEndOfSession()
{
    if (saveSettings) SaveAllSettings();
    // A nonzero answer lets the session end; 0 would stop it.
    return 1;
}

// Keys that reach the main window while it holds the focus itself go on to the active group, so
// that arrows and Enter still work there. The lParam can be 0 because the group's key handler
// reads only the key.
static LRESULT PassKeyToGroup(WPARAM key)
{
    GROUPWINDOW* group = ActiveGroup();
    if (group) SendMessage(group->hwnd, WM_KEYDOWN, key, 0);
    return 0;
}

// The client area is painted anew when the window changed its size: its scroll bars follow.
static LRESULT PaintFrame(HWND hwnd)
{
    PAINTSTRUCT paint;
    // Nothing is drawn, but the BeginPaint and EndPaint pair marks the area as painted; without it
    // Windows would send WM_PAINT again and again.
    BeginPaint(hwnd, &paint);
    EndPaint(hwnd, &paint);
    UpdateFrameScrollBars();
    return 0;
}

LRESULT CALLBACK FrameWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND: return HandleCommand(hwnd, wParam);
    case WM_INITMENUPOPUP: return PrepareMenu((HMENU)wParam);
    case WM_CLOSE: return ConfirmExitWindows(hwnd);
    case WM_QUERYENDSESSION: return AnswerEndOfSession();
    case WM_KEYDOWN: return PassKeyToGroup(wParam);
    case WM_PAINT: return PaintFrame(hwnd);
    case WM_VSCROLL: return ScrollFrame(hwnd, SB_VERT, wParam, lParam);
    case WM_HSCROLL: return ScrollFrame(hwnd, SB_HORZ, wParam, lParam);
    case WM_DESTROY: PostQuitMessage(0); return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}
