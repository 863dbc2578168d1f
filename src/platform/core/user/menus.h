// Menus: the system menus of windows, with their standard entries, and the changes programs
// make to them.
#pragma once

#include "handles.h"
#include "views.h"

#include <windows.h>

#include <map>
#include <string>
#include <vector>

namespace plat {

struct MenuItem {
    UINT flags = 0; // MF_SEPARATOR, MF_CHECKED, MF_GRAYED, MF_DISABLED
    UINT id = 0;
    std::string text;
};

struct Menu {
    HMENU handle = 0;
    HWND window = 0;
    std::vector<MenuItem> items;
};

class MenuTable {
  public:
    explicit MenuTable(HandleAllocator& handles) : handles_(handles) {}

    void reset();
    // The standard system menu of a window of that style. A host program that draws its own
    // title bar has no caption of ours, yet it is sized, minimized and maximized as any other:
    // ownTitleBar gives it those items too.
    HMENU createSystemMenu(HWND window, DWORD style, bool ownTitleBar = false);
    HMENU create(); // an empty menu bar or pop-up menu
    // The menu and the pop-up menus its items hold.
    void destroy(HMENU menu);
    Menu* find(HMENU menu);
    const Menu* find(HMENU menu) const;

    bool remove(HMENU menu, UINT position, UINT flags);
    bool append(HMENU menu, UINT flags, UINT id, LPCSTR text);
    // The item's previous check state (MF_CHECKED or MF_UNCHECKED), or -1 when there is none.
    int check(HMENU menu, UINT id, UINT flags);
    // The item's previous state (MF_ENABLED, MF_GRAYED, MF_DISABLED), or -1 when there is none.
    int enable(HMENU menu, UINT id, UINT flags);
    // The item of a menu or of any of its pop-up menus with that command id.
    MenuItem* findCommand(HMENU menu, UINT id);
    MenuItem* item(HMENU menu, UINT id, UINT flags);

    // Grays what cannot be chosen in this state, as Windows does before a system menu opens.
    void updateSystemMenu(HMENU menu, ShowState state);
    std::vector<MenuItemView> view(HMENU menu) const;

  private:
    HandleAllocator& handles_;
    std::map<HMENU, Menu> menus_;
};

// An item's text as the user reads it: without '&' and without the part after a tab.
std::string menuItemLabel(std::string_view text);

} // namespace plat
