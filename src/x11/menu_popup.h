// A pop-up menu on the screen, a window's system menu or the pop-up of a menu bar's title: an
// override-redirect X window that holds the pointer while it is open, lights the item under it,
// and gives back the item chosen.
#pragma once

#include "connection.h"

#include "picture/menu.h"
#include "views.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace x11 {

class MenuPopup {
  public:
    explicit MenuPopup(Connection& x) : x_(x) {}
    ~MenuPopup() { close(); }
    MenuPopup(const MenuPopup&) = delete;
    MenuPopup& operator=(const MenuPopup&) = delete;

    // `name` is the X window's name, by which tools find the menu.
    void open(uint16_t owner, std::vector<plat::MenuItemView> items, int x, int y, int screenWidth,
              int screenHeight, const std::string& name = "System Menu");
    void close();
    // Called each time an open menu closes, however it closes (nullptr: nothing).
    void onClose(std::function<void()> closed) { closed_ = std::move(closed); }
    bool isOpen() const { return window_ != 0; }
    uint16_t owner() const { return owner_; }
    xcb_window_t window() const { return window_; }

    // The pointer moved to a screen point: lights the item under it.
    void hover(int x, int y);
    // The index of the enabled item at a screen point; nullopt for none.
    std::optional<std::size_t> itemAt(int x, int y) const;
    bool contains(int x, int y) const;
    // Up and Down move the light over the enabled items; the lit item, if any.
    void step(int by);
    std::optional<std::size_t> lit() const;
    // The item whose underlined letter is `letter`, any case.
    std::optional<std::size_t> itemForLetter(char letter) const;
    // The text by which the operator chooses the item ("Autosave").
    std::string labelOf(std::size_t index) const;
    uint16_t idOf(std::size_t index) const; // 0 past the items
    void paint();

  private:
    Connection& x_;
    xcb_window_t window_ = 0;
    uint16_t owner_ = 0;
    std::vector<plat::MenuItemView> items_;
    picture::MenuLayout layout_;
    int highlighted_ = -1;
    std::function<void()> closed_;
};

} // namespace x11
