// USER's menu calls, on the system menus of windows.
#include "user_state.h"

using namespace plat;

// The menu is built at the first request and its handle kept in the window, so later calls return
// the same menu with the program's changes in it.
HMENU WINAPI GetSystemMenu(HWND hwnd, BOOL revert)
{
    UserState& m = userState();
    Window* window = m.desktop.find(hwnd);
    if (!window || !(window->style & WS_SYSMENU)) return 0;
    if (revert) {
        if (window->systemMenu) m.menus.destroy(window->systemMenu);
        // With the handle forgotten, the next call without revert builds a standard menu again.
        // Reverting itself returns 0.
        window->systemMenu = 0;
        return 0;
    }
    // A host client whose frame is only a border is taken to draw its own title bar, and gets the
    // items that go with one.
    if (!window->systemMenu)
        window->systemMenu = m.menus.createSystemMenu(
            hwnd, window->style, window->hostClient && window->hostFrame == HostFrameKind::Border);
    return window->systemMenu;
}

BOOL WINAPI RemoveMenu(HMENU menu, UINT position, UINT flags)
{
    return userState().menus.remove(menu, position, flags);
}

BOOL WINAPI AppendMenu(HMENU menu, UINT flags, UINT id, LPCSTR text)
{
    return userState().menus.append(menu, flags, id, text);
}

BOOL WINAPI CheckMenuItem(HMENU menu, UINT id, UINT flags)
{
    // The -1 for an item that is not there passes through, so the result is not a plain true or
    // false.
    return BOOL(userState().menus.check(menu, id, flags));
}

int WINAPI GetMenuItemCount(HMENU menu)
{
    Menu* found = userState().menus.find(menu);
    return found ? int(found->items.size()) : -1;
}

UINT WINAPI GetMenuItemID(HMENU menu, int position)
{
    Menu* found = userState().menus.find(menu);
    // The sign is tested before the size, so a negative position never becomes an index.
    if (!found || position < 0 || position >= int(found->items.size())) return UINT(-1);
    return found->items[position].id;
}

UINT WINAPI GetMenuState(HMENU menu, UINT id, UINT flags)
{
    MenuItem* item = userState().menus.item(menu, id, flags);
    return item ? item->flags : UINT(-1);
}

int WINAPI GetMenuString(HMENU menu, UINT id, LPSTR buffer, int size, UINT flags)
{
    MenuItem* item = userState().menus.item(menu, id, flags);
    if (!buffer || size <= 0) return 0;
    // A missing item reads as empty text: the buffer still gets its terminator and the result is
    // 0.
    std::string text = item ? item->text : "";
    // One byte is held back for the terminator: "&Restore" in a buffer of 5 becomes "&Res" and the
    // result is 4.
    int count = int(std::min<std::size_t>(text.size(), std::size_t(size - 1)));
    text.copy(buffer, std::size_t(count));
    buffer[count] = '\0';
    return count;
}

// Menu bars and their pop-up menus.

HMENU WINAPI CreateMenu(void)
{
    return userState().menus.create();
}

HMENU WINAPI CreatePopupMenu(void)
{
    return userState().menus.create();
}

BOOL WINAPI DestroyMenu(HMENU menu)
{
    UserState& m = userState();
    // MenuTable::destroy reports nothing, so whether the handle is known must be asked beforehand.
    if (!m.menus.find(menu)) return FALSE;
    m.menus.destroy(menu);
    return TRUE;
}

BOOL WINAPI SetMenu(HWND hwnd, HMENU menu)
{
    UserState& m = userState();
    Window* window = m.desktop.find(hwnd);
    // Only a top-level window has a menu bar; a child's menu argument is its control id.
    if (!window || window->parent || (menu && !m.menus.find(menu))) return FALSE;
    // A menu of 0 takes the bar away. The menu that was there is not destroyed and keeps its
    // handle.
    window->menuBar = menu;
    m.desktop.touch(hwnd);
    return TRUE;
}

HMENU WINAPI GetMenu(HWND hwnd)
{
    Window* window = userState().desktop.find(hwnd);
    return window ? window->menuBar : 0;
}

HMENU WINAPI GetSubMenu(HMENU menu, int position)
{
    Menu* found = userState().menus.find(menu);
    if (!found || position < 0 || position >= int(found->items.size())) return 0;
    const MenuItem& item = found->items[std::size_t(position)];
    // A pop-up entry's id is the handle of the menu it opens; for any other entry it is a command,
    // so 0 is returned.
    return (item.flags & MF_POPUP) ? HMENU(item.id) : 0;
}

BOOL WINAPI EnableMenuItem(HMENU menu, UINT id, UINT flags)
{
    return BOOL(userState().menus.enable(menu, id, flags));
}

void WINAPI DrawMenuBar(HWND hwnd)
{
    if (userState().desktop.find(hwnd)) userState().desktop.touch(hwnd);
}
