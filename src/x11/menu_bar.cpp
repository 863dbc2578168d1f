/*
 * Opens and steps through the pop-ups of the menu bars in program windows, and passes the chosen
 * item to the machine by the texts of its title and label. Mouse and key handlers find a title's
 * index by position or letter, and the opening step has the machine show that menu, then fills the
 * pop-up with the items. The system menu uses the same pop-up, so the bar remembers which pop-up
 * window is its own and leaves others alone. Each action takes a new desktop snapshot, because
 * windows and menus can change between events.
 */
#include "menu_bar.h"

#include "picture/child_windows.h"
#include "picture/layout.h"
#include "picture/text_layout.h"

#include <cctype>

namespace x11 {
namespace {

// The result points into the given snapshot, so it is good only while that snapshot lives and is
// not assigned anew.
const plat::WindowView* findWindow(const plat::DesktopView& desktop, uint16_t hwnd)
{
    for (const plat::WindowView& view : desktop.windows)
        if (view.handle == hwnd) return &view;
    return nullptr;
}

// Windows of host clients, boxes and icons have no bar here; for them the title list is empty and
// no point or letter matches.
bool hasMenuBar(const plat::WindowView& window)
{
    return window.kind == plat::WindowKind::Program && !window.menuBar.empty() &&
           window.hostClient == 0 && window.visible && window.state != plat::ShowState::Minimized;
}

} // namespace

std::vector<plat::Rect> menuBarTitles(const plat::WindowView& window)
{
    if (!hasMenuBar(window)) return {};
    const plat::Rect client = picture::layoutNonClient(window).client;
    return picture::layoutMenuBar(client, window.menuBar);
}

std::optional<std::size_t> menuBarTitleAt(const plat::WindowView& window, int x, int y)
{
    const std::vector<plat::Rect> titles = menuBarTitles(window);
    for (std::size_t i = 0; i < titles.size(); ++i) {
        const plat::Rect& r = titles[i];
        // Right and bottom edges are excluded, so a point on the edge shared by two neighbouring
        // titles belongs to the second alone.
        if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return i;
    }
    return std::nullopt;
}

std::optional<std::size_t> menuBarTitleForLetter(const std::vector<std::string>& titles,
                                                 char letter)
{
    for (std::size_t i = 0; i < titles.size(); ++i) {
        const picture::Label label = picture::parseMnemonic(titles[i]);
        // The underline goes in as parsed, without the fallback to the first letter that a box's
        // buttons get. When two titles share a letter, the first wins.
        if (picture::isMnemonicLetter(label.text, label.underline, letter)) return i;
    }
    return std::nullopt;
}

// The open title is lit while its pop-up shows; any close of the pop-up puts it out.
MenuBar::MenuBar(MenuPopup& popup, FrameSet& frames) : popup_(popup), frames_(frames)
{
    popup_.onClose([this] {
        // A system menu's close finds lit_ at 0 and touches no title.
        if (lit_) frames_.lightMenuTitle(lit_, std::nullopt);
        lit_ = 0;
    });
}

MenuBar::~MenuBar()
{
    // The callback captures this object, and the pop-up, held by reference, could otherwise call
    // it after the bar is gone.
    popup_.onClose(nullptr);
}

bool MenuBar::isOpen() const
{
    // An open pop-up is not enough, since it may be a system menu; its window must be the one
    // recorded when the bar opened it.
    return window_ != 0 && popup_.isOpen() && popup_.window() == window_;
}

bool MenuBar::clicked(const plat::WindowView& window, int x, int y, plat::Machine& machine)
{
    const std::optional<std::size_t> title = menuBarTitleAt(window, x, y);
    if (!title) return false;
    // The click counts as used even when the menu does not open, for instance over a disabled
    // window, so it does not go on to the client area.
    open(window.handle, *title, false, machine);
    return true;
}

bool MenuBar::altLetter(const plat::WindowView& window, char letter, plat::Machine& machine)
{
    if (!hasMenuBar(window)) return false;
    const std::optional<std::size_t> title = menuBarTitleForLetter(window.menuBar, letter);
    if (!title) return false;
    open(window.handle, *title, true, machine);
    return true;
}

// False leaves the press to the caller, which then closes the pop-up. On the open title the press
// closes the menu, on another title it switches to that one.
bool MenuBar::pressedOutside(int x, int y, plat::Machine& machine)
{
    if (!isOpen()) return false;
    const plat::DesktopView desktop = machine.desktop();
    const plat::WindowView* window = findWindow(desktop, owner_);
    const std::optional<std::size_t> title = window ? menuBarTitleAt(*window, x, y) : std::nullopt;
    if (!title) return false;
    if (*title == title_)
        popup_.close();
    else
        open(owner_, *title, false, machine);
    return true;
}

void MenuBar::step(int by, plat::Machine& machine)
{
    if (!isOpen()) return;
    const plat::DesktopView desktop = machine.desktop();
    const plat::WindowView* window = findWindow(desktop, owner_);
    if (!window || window->menuBar.empty()) return;
    const int count = int(window->menuBar.size());
    // Adding count keeps the sum from going negative, so the step wraps both ways: with 3 titles,
    // -1 from title 0 gives (0 - 1 + 3) % 3 = 2.
    open(owner_, std::size_t((int(title_) + by % count + count) % count), true, machine);
}

void MenuBar::choose(std::size_t item, plat::Machine& machine)
{
    if (!isOpen()) return;
    const plat::DesktopView desktop = machine.desktop();
    const plat::WindowView* window = findWindow(desktop, owner_);
    // The label is read before the close, while the pop-up still shows this menu's items.
    const std::string label = popup_.labelOf(item);
    const uint16_t owner = owner_;
    popup_.close();
    window_ = 0;
    if (!window || title_ >= window->menuBar.size()) return;
    const std::string title = picture::parseMnemonic(window->menuBar[title_]).text;
    // A program that went meanwhile, or a window a box disabled, takes nothing: Windows only
    // beeps there.
    machine.chooseMenu(owner, title, label);
}

// The program hears WM_INITMENU and WM_INITMENUPOPUP before the pop-up shows, so that its check
// marks and grayed items are those of this moment.
bool MenuBar::open(uint16_t hwnd, std::size_t title, bool byKeyboard, plat::Machine& machine)
{
    plat::DesktopView desktop = machine.desktop();
    const plat::WindowView* window = findWindow(desktop, hwnd);
    if (!window || !window->enabled || title >= window->menuBar.size()) return false;
    if (!window->active) machine.activate(hwnd);
    const std::string name = picture::parseMnemonic(window->menuBar[title]).text;
    if (!machine.chooseMenu(hwnd, name, std::nullopt)) return false;
    std::optional<std::vector<plat::MenuItemView>> items = machine.lastShownMenu(hwnd);
    // Activation and the menu messages may have changed or closed the window, so it is looked up
    // again; assigning desktop also invalidates the old pointer.
    desktop = machine.desktop();
    window = findWindow(desktop, hwnd);
    if (!items || !window) return false;
    const std::vector<plat::Rect> titles = menuBarTitles(*window);
    if (title >= titles.size()) return false;
    // The pop-up hangs from the line under the bar, its left edge under the title's.
    popup_.open(hwnd, std::move(*items), titles[title].left, titles[title].bottom + 1,
                desktop.width, desktop.height, name);
    // A menu opened by key starts as if Down had been pressed once; one opened by mouse does not.
    if (byKeyboard) popup_.step(1);
    frames_.lightMenuTitle(hwnd, title);
    // Set only after the pop-up has opened, so a close callback that runs during the opening puts
    // out the earlier title, not this one.
    lit_ = hwnd;
    window_ = popup_.window();
    owner_ = hwnd;
    title_ = title;
    return true;
}

bool MenuBar::keyAfterAlt(const plat::WindowView* active, uint32_t keysym, bool modifiers,
                          plat::Machine& machine)
{
    constexpr uint32_t kKeyAltLeft = 0xFFE9;
    constexpr uint32_t kKeyAltRight = 0xFFEA;
    const uint16_t armed = altAlone_;
    // Alt arms the bar for one key only: whatever comes next uses it up. Alt then F, pressed
    // separately, opens the title with F; with Alt still held, modifiers is true and the caller
    // handles the letter.
    altAlone_ = 0;
    if (keysym == kKeyAltLeft || keysym == kKeyAltRight) {
        // An X key event carries the modifiers held before it, so Alt pressed alone arrives with
        // none set.
        if (!modifiers && active && hasMenuBar(*active)) altAlone_ = active->handle;
        return true;
    }
    if (!armed || modifiers || !active || active->handle != armed) return false;
    return keysym < 0x80 && std::isalnum(int(keysym)) && altLetter(*active, char(keysym), machine);
}

} // namespace x11
