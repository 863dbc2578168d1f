/*
 * Keeps the menus of the machine in one table by handle, and builds, changes and describes them. A
 * pop-up is a menu of its own in the same table: the entry that opens it carries MF_POPUP and
 * holds the pop-up's handle in its id, which is how searching and destroying go down the tree.
 * Lookups return pointers into the table, good only until the menu is erased or its items change.
 */
#include "menus.h"

namespace plat {

void MenuTable::reset()
{
    // The handles come from an allocator outside this table, so clearing the map alone would leave
    // them taken.
    for (auto& [handle, menu] : menus_) handles_.release(handle);
    menus_.clear();
}

HMENU MenuTable::createSystemMenu(HWND window, DWORD style, bool ownTitleBar)
{
    Menu menu;
    menu.handle = handles_.allocate();
    if (!menu.handle) return 0;
    menu.window = window;
    auto add = [&](UINT id, const char* text) { menu.items.push_back({MF_STRING, id, text}); };
    auto separator = [&] { menu.items.push_back({MF_SEPARATOR, 0, ""}); };
    // WS_CAPTION is two bits, one of them WS_BORDER, so the whole mask is compared; a window with
    // only a border would otherwise count as having a title bar.
    const bool buttons = (style & WS_CAPTION) == WS_CAPTION || ownTitleBar;
    // Either box is enough for Restore, since it undoes both minimizing and maximizing.
    if (buttons && (style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX))) add(SC_RESTORE, "&Restore");
    add(SC_MOVE, "&Move");
    if ((style & WS_THICKFRAME) || ownTitleBar) add(SC_SIZE, "&Size");
    if (buttons && (style & WS_MINIMIZEBOX)) add(SC_MINIMIZE, "Mi&nimize");
    if (buttons && (style & WS_MAXIMIZEBOX)) add(SC_MAXIMIZE, "Ma&ximize");
    separator();
    add(SC_CLOSE, "&Close\tAlt+F4");
    if (buttons && (style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX))) {
        separator();
        add(SC_TASKLIST, "S&witch To...\tCtrl+Esc");
    }
    HMENU handle = menu.handle;
    menus_[handle] = std::move(menu);
    return handle;
}

HMENU MenuTable::create()
{
    Menu menu;
    menu.handle = handles_.allocate();
    HMENU handle = menu.handle;
    menus_[handle] = std::move(menu);
    return handle;
}

void MenuTable::destroy(HMENU handle)
{
    Menu* menu = find(handle);
    if (!menu) return;
    // The pop-ups are noted first, because erasing the menu frees the items that name them.
    std::vector<HMENU> popups;
    for (const MenuItem& item : menu->items)
        if (item.flags & MF_POPUP) popups.push_back(HMENU(item.id));
    menus_.erase(handle);
    handles_.release(handle);
    // The menu has already left the table, so a pop-up that leads back to it finds nothing and the
    // recursion ends.
    for (HMENU popup : popups) destroy(popup);
}

int MenuTable::enable(HMENU handle, UINT id, UINT flags)
{
    // By position the entry may be one that opens a pop-up; by command id only an ordinary item is
    // found, at any depth.
    MenuItem* target = (flags & MF_BYPOSITION) ? item(handle, id, flags) : findCommand(handle, id);
    if (!target) return -1;
    int previous = int(target->flags & (MF_GRAYED | MF_DISABLED));
    // Both bits are replaced together: MF_ENABLED is 0, so passing it clears them, while the check
    // mark and other flags stay.
    target->flags =
        (target->flags & ~UINT(MF_GRAYED | MF_DISABLED)) | (flags & (MF_GRAYED | MF_DISABLED));
    return previous;
}

MenuItem* MenuTable::findCommand(HMENU handle, UINT id)
{
    Menu* menu = find(handle);
    if (!menu) return nullptr;
    for (MenuItem& entry : menu->items) {
        if (entry.flags & MF_SEPARATOR) continue;
        // Depth first, in item order, so the first match wins. A pop-up entry's own id is a handle
        // and is not compared with the command.
        if (entry.flags & MF_POPUP) {
            if (MenuItem* inner = findCommand(HMENU(entry.id), id)) return inner;
        } else if (entry.id == id) {
            return &entry;
        }
    }
    return nullptr;
}

Menu* MenuTable::find(HMENU menu)
{
    auto found = menus_.find(menu);
    return found == menus_.end() ? nullptr : &found->second;
}

const Menu* MenuTable::find(HMENU menu) const
{
    auto found = menus_.find(menu);
    return found == menus_.end() ? nullptr : &found->second;
}

MenuItem* MenuTable::item(HMENU handle, UINT id, UINT flags)
{
    Menu* menu = find(handle);
    if (!menu) return nullptr;
    // A position counts separators and pop-up entries and stays within this one menu. A negative
    // position arrives as a huge unsigned number and fails the same test.
    if (flags & MF_BYPOSITION) return id < menu->items.size() ? &menu->items[id] : nullptr;
    return findCommand(handle, id);
}

bool MenuTable::remove(HMENU handle, UINT position, UINT flags)
{
    Menu* menu = find(handle);
    MenuItem* target = item(handle, position, flags);
    if (!menu || !target) return false;
    menu->items.erase(menu->items.begin() + (target - menu->items.data()));
    return true;
}

bool MenuTable::append(HMENU handle, UINT flags, UINT id, LPCSTR text)
{
    Menu* menu = find(handle);
    if (!menu) return false;
    if (flags & MF_SEPARATOR)
        menu->items.push_back({MF_SEPARATOR, 0, ""});
    else
        menu->items.push_back({flags, id, text ? text : ""});
    return true;
}

int MenuTable::check(HMENU handle, UINT id, UINT flags)
{
    MenuItem* target = item(handle, id, flags);
    if (!target) return -1;
    int previous = (target->flags & MF_CHECKED) ? MF_CHECKED : MF_UNCHECKED;
    // MF_UNCHECKED is 0 and cannot be tested for; the absence of MF_CHECKED means uncheck.
    if (flags & MF_CHECKED)
        target->flags |= MF_CHECKED;
    else
        target->flags &= ~UINT(MF_CHECKED);
    return previous;
}

// Sets or clears MF_GRAYED on the five sizing commands by the window's state. For a maximized
// window Move, Size and Maximize are grayed, while Restore and Minimize can be chosen.
void MenuTable::updateSystemMenu(HMENU handle, ShowState state)
{
    Menu* menu = find(handle);
    if (!menu) return;
    for (MenuItem& item : menu->items) {
        bool gray = false;
        switch (item.id) {
        case SC_RESTORE: gray = state == ShowState::Normal; break;
        case SC_MOVE: gray = state == ShowState::Maximized; break;
        case SC_SIZE: gray = state != ShowState::Normal; break;
        case SC_MINIMIZE: gray = state == ShowState::Minimized; break;
        case SC_MAXIMIZE: gray = state == ShowState::Maximized; break;
        // Close, Switch To and items a program added keep the state they have.
        default: continue;
        }
        if (item.flags & MF_SEPARATOR) continue;
        if (gray)
            item.flags |= MF_GRAYED;
        else
            item.flags &= ~UINT(MF_GRAYED);
    }
}

std::vector<MenuItemView> MenuTable::view(HMENU handle) const
{
    std::vector<MenuItemView> items;
    // An unknown handle gives an empty list, the same as a menu without items.
    if (const Menu* menu = find(handle))
        for (const MenuItem& item : menu->items)
            items.push_back({item.text, uint16_t(item.id), (item.flags & MF_SEPARATOR) != 0,
                             (item.flags & MF_CHECKED) != 0,
                             (item.flags & (MF_GRAYED | MF_DISABLED)) != 0});
    return items;
}

std::string menuItemLabel(std::string_view text)
{
    std::string label;
    for (char c : text) {
        // "S&witch To...\tCtrl+Esc" becomes "Switch To...": the shortcut after the tab is dropped
        // with the tab.
        if (c == '\t') break;
        if (c != '&') label.push_back(c);
    }
    return label;
}

} // namespace plat
