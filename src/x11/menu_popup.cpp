#include "menu_popup.h"

#include "window_canvas.h"

#include "picture/palette.h"
#include "picture/text_layout.h"

#include <xcb/xcb_icccm.h>

#include <cctype>

namespace x11 {

void MenuPopup::open(uint16_t owner, std::vector<plat::MenuItemView> items, int x, int y,
                     int screenWidth, int screenHeight, const std::string& name)
{
    close();
    owner_ = owner;
    items_ = std::move(items);
    layout_ = picture::layoutMenu(items_, {x, y}, screenWidth, screenHeight);
    highlighted_ = -1;
    window_ = xcb_generate_id(x_.xcb());
    const plat::Rect& b = layout_.bounds;
    const uint32_t values[] = {picture::kWhite.rgb, 1,
                               XCB_EVENT_MASK_EXPOSURE | XCB_EVENT_MASK_BUTTON_PRESS |
                                   XCB_EVENT_MASK_BUTTON_RELEASE | XCB_EVENT_MASK_POINTER_MOTION |
                                   XCB_EVENT_MASK_KEY_PRESS};
    xcb_create_window(x_.xcb(), XCB_COPY_FROM_PARENT, window_, x_.root(), int16_t(b.left),
                      int16_t(b.top), uint16_t(b.right - b.left), uint16_t(b.bottom - b.top), 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, x_.screen()->root_visual,
                      XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK, values);
    xcb_ewmh_set_wm_name(x_.ewmh(), window_, uint32_t(name.size()), name.data());
    // Tools that read only the ICCCM name (xdotool search, among others) find the menu too.
    xcb_icccm_set_wm_name(x_.xcb(), window_, XCB_ATOM_STRING, 8, uint32_t(name.size()),
                          name.data());
    xcb_ewmh_set_wm_window_type(x_.ewmh(), window_, 1, &x_.ewmh()->_NET_WM_WINDOW_TYPE_POPUP_MENU);
    xcb_map_window(x_.xcb(), window_);
    // The menu holds the pointer and the keys while it is open, as Windows' menu loop does.
    // Both grabs are asked before either answer is read, so that they cost one wait.
    const xcb_grab_pointer_cookie_t pointer = xcb_grab_pointer(
        x_.xcb(), 0, window_,
        XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE | XCB_EVENT_MASK_POINTER_MOTION,
        XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC, XCB_NONE, XCB_NONE, XCB_CURRENT_TIME);
    const xcb_grab_keyboard_cookie_t keyboard = xcb_grab_keyboard(
        x_.xcb(), 0, window_, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
    Reply<xcb_grab_pointer_reply_t>{xcb_grab_pointer_reply(x_.xcb(), pointer, nullptr)};
    Reply<xcb_grab_keyboard_reply_t>{xcb_grab_keyboard_reply(x_.xcb(), keyboard, nullptr)};
    paint();
}

void MenuPopup::close()
{
    // Closing twice does nothing, so open() and the destructor may call this at any time, and the
    // listener hears only of a menu that was open.
    if (!window_) return;
    // On a broken connection the requests are skipped, but the state is still reset and the
    // listener still called.
    if (!x_.broken()) {
        xcb_ungrab_pointer(x_.xcb(), XCB_CURRENT_TIME);
        xcb_ungrab_keyboard(x_.xcb(), XCB_CURRENT_TIME);
        xcb_destroy_window(x_.xcb(), window_);
        // Without the flush the ungrabs could wait in xcb's buffer while the pointer and keys
        // stayed held.
        x_.flush();
    }
    window_ = 0;
    owner_ = 0;
    items_.clear();
    // Called last, so that the listener already finds isOpen() false.
    if (closed_) closed_();
}

bool MenuPopup::contains(int x, int y) const
{
    const plat::Rect& b = layout_.bounds;
    // layout_ keeps its bounds after close(), hence the test of window_. A point over a separator
    // or a grayed item still counts as inside.
    return window_ && x >= b.left && x < b.right && y >= b.top && y < b.bottom;
}

// Meant for an open menu: the rectangles and items_ go by the same index, and close() empties only
// items_.
std::optional<std::size_t> MenuPopup::itemAt(int x, int y) const
{
    for (std::size_t i = 0; i < layout_.items.size(); ++i) {
        const plat::Rect& r = layout_.items[i];
        if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) {
            if (items_[i].separator || items_[i].grayed) return std::nullopt;
            return i;
        }
    }
    return std::nullopt;
}

void MenuPopup::hover(int x, int y)
{
    const std::optional<std::size_t> item = itemAt(x, y);
    const int lit = item ? int(*item) : -1;
    // Motion within one item costs no repaint.
    if (lit == highlighted_) return;
    highlighted_ = lit;
    paint();
}

void MenuPopup::step(int by)
{
    const int count = int(items_.size());
    if (count == 0) return;
    int at = highlighted_;
    for (int tries = 0; tries < count; ++tries) {
        // With nothing lit, Down starts at the first item and Up at the last. Otherwise it wraps:
        // with five items, -1 from item 0 gives (0 - 1 + 5) % 5 = 4. The count of tries ends the
        // walk after one round even if no item is enabled.
        at = at < 0 ? (by > 0 ? 0 : count - 1) : (at + by + count) % count;
        if (!items_[at].separator && !items_[at].grayed) break;
    }
    highlighted_ = at;
    paint();
}

std::optional<std::size_t> MenuPopup::lit() const
{
    if (highlighted_ < 0 || highlighted_ >= int(items_.size())) return std::nullopt;
    return std::size_t(highlighted_);
}

std::optional<std::size_t> MenuPopup::itemForLetter(char letter) const
{
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (items_[i].separator || items_[i].grayed) continue;
        const picture::MenuLabel label = picture::menuLabelOf(items_[i].text);
        if (picture::isMnemonicLetter(label.text, label.underline, letter)) return i;
    }
    return std::nullopt;
}

std::string MenuPopup::labelOf(std::size_t index) const
{
    return index < items_.size() ? picture::menuLabelOf(items_[index].text).text : "";
}

uint16_t MenuPopup::idOf(std::size_t index) const
{
    return index < items_.size() ? items_[index].id : 0;
}

void MenuPopup::paint()
{
    if (!window_) return;
    {
        WindowCanvas window(x_, window_, layout_.bounds);
        picture::drawMenu(window.canvas(), items_, layout_, highlighted_);
    }
    x_.flush();
}

} // namespace x11
