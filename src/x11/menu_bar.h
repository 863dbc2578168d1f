// A machine window's menu bar on the screen, as Windows 3.1's menu loop ran it: a click on a
// title, or Alt and the title's underlined letter, opens its pop-up under it; Left and Right go
// to the next title; an item chosen reaches the program as WM_COMMAND, as the operator's choose
// does. The pop-up is the MenuPopup the system menu uses.
#pragma once

#include "frame_set.h"
#include "menu_popup.h"

#include "machine.h"
#include "views.h"

#include <optional>
#include <string>
#include <vector>

namespace x11 {

// Where the titles of the window's menu bar stand on the screen (none without a bar), by the
// picture room's own layout.
std::vector<plat::Rect> menuBarTitles(const plat::WindowView& window);
// The title at a screen point; nullopt off the titles.
std::optional<std::size_t> menuBarTitleAt(const plat::WindowView& window, int x, int y);
// The title whose underlined letter is `letter`, any case ("&File" for f).
std::optional<std::size_t> menuBarTitleForLetter(const std::vector<std::string>& titles,
                                                 char letter);

class MenuBar {
  public:
    MenuBar(MenuPopup& popup, FrameSet& frames);
    ~MenuBar();
    MenuBar(const MenuBar&) = delete;
    MenuBar& operator=(const MenuBar&) = delete;

    // True while the open pop-up is one of a menu bar's.
    bool isOpen() const;
    // A click at a screen point of the window: true when it hit a title, whose pop-up opens.
    bool clicked(const plat::WindowView& window, int x, int y, plat::Machine& machine);
    // Alt and a letter in the window: true when the letter is a title's, whose pop-up opens.
    bool altLetter(const plat::WindowView& window, char letter, plat::Machine& machine);
    // While a pop-up is open, a click outside it at a screen point: on the open title it closes
    // the pop-up, on another title of the same bar it opens that one; true in both cases.
    bool pressedOutside(int x, int y, plat::Machine& machine);
    // Left and Right while a pop-up is open: the pop-up of the title before or after.
    void step(int by, plat::Machine& machine);
    // The item of the open pop-up chosen: the pop-up closes and the program gets its command.
    void choose(std::size_t item, plat::Machine& machine);

    // Alt pressed and let go alone, then a title's letter, opens that title as Alt+letter does.
    // The display takes no key releases, so Alt pressed alone (`modifiers` false) arms the
    // letter, and any other key or a click disarms it. True when the key was taken.
    bool keyAfterAlt(const plat::WindowView* active, uint32_t keysym, bool modifiers,
                     plat::Machine& machine);
    void disarmAlt() { altAlone_ = 0; }

  private:
    // A pop-up opened from the keyboard shows its first item lit, so that Enter chooses it.
    bool open(uint16_t hwnd, std::size_t title, bool byKeyboard, plat::Machine& machine);

    MenuPopup& popup_;
    FrameSet& frames_;
    uint16_t lit_ = 0;        // the window whose title is lit
    xcb_window_t window_ = 0; // the pop-up's X window while it is the bar's
    uint16_t owner_ = 0;
    std::size_t title_ = 0;
    uint16_t altAlone_ = 0;
};

} // namespace x11
