#include "input.h"

#include "client_drag.h"
#include "program_keys.h"

#include "picture/layout.h"
#include "picture/text_layout.h"

#include <windows.h>

#include <algorithm>
#include <cctype>
#include <string>

namespace x11 {
namespace {

constexpr uint32_t kDoubleClickMs = 500;
constexpr uint16_t kSystemMove = 0xF010; // SC_MOVE
constexpr uint16_t kSystemSize = 0xF000; // SC_SIZE
// Measured on each axis by itself: a second click at 104 after one at 100 still pairs, one at 105
// does not.
constexpr int kDoubleClickSlop = 4;

constexpr uint32_t kKeyTab = 0xFF09;
constexpr uint32_t kKeyReturn = 0xFF0D;
constexpr uint32_t kKeyEnter = 0xFF8D;
constexpr uint32_t kKeyEscape = 0xFF1B;
constexpr uint32_t kKeyLeft = 0xFF51;
constexpr uint32_t kKeyUp = 0xFF52;
constexpr uint32_t kKeyRight = 0xFF53;
constexpr uint32_t kKeyDown = 0xFF54;
constexpr uint32_t kKeyF4 = 0xFFC1;
constexpr uint32_t kKeySpace = 0x0020;

constexpr uint16_t kAlt = XCB_MOD_MASK_1;
// Caps Lock and Num Lock must not change what a key does.
constexpr uint16_t kLockMasks[] = {0, XCB_MOD_MASK_LOCK, XCB_MOD_MASK_2,
                                   XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2};

// Message boxes and dialogs alike: whatever is not a program's own window counts as a box and is
// answered, not closed.
bool isBox(const plat::WindowView& view)
{
    return view.kind != plat::WindowKind::Program;
}

// The button of a box that a letter presses: the one whose mnemonic or first letter it is.
std::optional<std::size_t> buttonForLetter(const std::vector<std::string>& buttons, char letter)
{
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const picture::Label label = picture::parseMnemonic(buttons[i]);
        const int at = label.underline >= 0 ? label.underline : 0;
        if (picture::isMnemonicLetter(label.text, at, letter)) return i;
    }
    return std::nullopt;
}

} // namespace

Input::Input(Connection& x, FrameSet& frames, MenuPopup& menu)
    : x_(x), frames_(frames), menu_(menu), keySymbols_(xcb_key_symbols_alloc(x.xcb()))
{
    // Needs the key symbol table, which the initializer list has allocated by now.
    grabGlobalKeys();
}

Input::~Input()
{
    if (keySymbols_) xcb_key_symbols_free(keySymbols_);
}

// Grabs on the root window, so these combinations arrive here even while a host program has the
// keyboard focus.
void Input::grabGlobalKeys()
{
    for (uint32_t keysym : {kKeyF4, kKeyTab, kKeySpace}) {
        // One keysym can sit on several keycodes; the list ends with a zero, and a null list means
        // no key has it.
        const Reply<xcb_keycode_t> codes{xcb_key_symbols_get_keycode(keySymbols_, keysym)};
        for (const xcb_keycode_t* code = codes.get(); code && *code; ++code)
            for (uint16_t locks : kLockMasks)
                xcb_grab_key(x_.xcb(), 1, x_.root(), kAlt | locks, *code, XCB_GRAB_MODE_ASYNC,
                             XCB_GRAB_MODE_ASYNC);
    }
    // Ctrl+Esc: the Task List.
    const Reply<xcb_keycode_t> codes{xcb_key_symbols_get_keycode(keySymbols_, kKeyEscape)};
    for (const xcb_keycode_t* code = codes.get(); code && *code; ++code)
        for (uint16_t locks : kLockMasks)
            xcb_grab_key(x_.xcb(), 1, x_.root(), XCB_MOD_MASK_CONTROL | locks, *code,
                         XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
}

void Input::forget(uint16_t hwnd)
{
    if (press_.hwnd == hwnd) {
        if (press_.grabbed) xcb_ungrab_pointer(x_.xcb(), XCB_CURRENT_TIME);
        press_ = {};
    }
    if (menu_.owner() == hwnd) menu_.close();
    askingBoxes_.erase(hwnd);
}

bool Input::isDoubleClick(uint16_t hwnd, uint32_t time, int x, int y) const
{
    // The subtraction is unsigned, so it survives the wrap of the server's 32-bit millisecond
    // clock: a click at 0x10 after one at 0xFFFFFF00 is 0x110, or 272 ms, later and still pairs.
    return lastClick_.hwnd == hwnd && time - lastClick_.time <= kDoubleClickMs &&
           std::abs(x - lastClick_.x) <= kDoubleClickSlop &&
           std::abs(y - lastClick_.y) <= kDoubleClickSlop;
}

// Sorts a button press: the end of a menu move first, then other buttons, an open menu, a host
// client's window, and last the machine's own frames.
void Input::pressed(const xcb_button_press_event_t& event, plat::Machine& machine)
{
    const uint16_t client = frames_.clients().handleOf(event.event);
    bar_.disarmAlt();
    lastAction_ = SeenAction{event.time, client ? client : frames_.handleOf(event.event)};
    // A move begun from the system menu has no button held, so a press ends it, whichever button
    // it is. The press is used up by that and does not reach the window below.
    if (press_.untilClick) {
        const Press press = press_;
        press_ = {};
        endPress(press, event.root_x, event.root_y, machine);
        return;
    }
    if (event.detail != 1) {
        // Replaying releases a pointer frozen by a synchronous button grab and passes the press on
        // to the program; until then the program would see nothing.
        if (client) xcb_allow_events(x_.xcb(), XCB_ALLOW_REPLAY_POINTER, event.time);
        return;
    }
    if (menu_.isOpen()) {
        menuPressed(event, machine);
        return;
    }
    if (client) {
        // A click in a host program's window activates it, and the program gets the click; a
        // window that waits for its modal dialog hands the activation on to the dialog.
        const uint16_t modal = frames_.modalDialogOver(client);
        // Activation comes before the replay, so the window is made active first and the program's
        // click follows.
        machine.activate(modal ? modal : client);
        xcb_allow_events(x_.xcb(), XCB_ALLOW_REPLAY_POINTER, event.time);
        return;
    }
    pressedOnFrame(event, machine);
}

void Input::pressedOnFrame(const xcb_button_press_event_t& event, plat::Machine& machine)
{
    const uint16_t hwnd = frames_.handleOf(event.event);
    const plat::WindowView* view = hwnd ? frames_.viewOf(hwnd) : nullptr;
    const int x = event.root_x;
    const int y = event.root_y;
    const bool doubleClick = isDoubleClick(hwnd, event.time, x, y);
    // A double click clears the memory, so three quick clicks make one double click and one new
    // first click, not two double clicks.
    lastClick_ = doubleClick ? Click{} : Click{hwnd, event.time, x, y};
    // A double click on the desktop itself opens the Task List.
    if (!view && event.event == x_.root() && doubleClick) machine.openTaskList();
    if (!view) return;
    const HitResult hit = hitTest(*view, FrameSet::boundsOf(*view, 1 << 15), x, y);
    // When the double click means nothing at this spot, it goes on as a click and keeps its flag,
    // which the client area needs.
    if (doubleClick && doubleClicked(*view, hit.hit, machine)) return;
    clicked(*view, hit, x, y, doubleClick, machine);
}

// A double click closes on the system-menu box, maximizes or restores on the caption of a window
// that has a maximize box, and opens an icon; false where it means no more than a click.
bool Input::doubleClicked(const plat::WindowView& view, Hit hit, plat::Machine& machine)
{
    switch (hit) {
    case Hit::SystemBox:
        // The first click of the pair opens the system menu, so it is put away before the window
        // closes.
        menu_.close();
        machine.close(view.handle);
        return true;
    case Hit::Caption:
        // Returning false lets clicked treat the second press as an ordinary one, which can begin
        // a drag.
        if (!(view.style & WS_MAXIMIZEBOX)) return false;
        toggleMaximized(view, machine);
        return true;
    case Hit::Icon: machine.openIcon(view.handle); return true;
    default: return false;
    }
}

void Input::clicked(const plat::WindowView& view, const HitResult& hit, int x, int y,
                    bool doubleClick, plat::Machine& machine)
{
    const uint16_t hwnd = view.handle;
    switch (hit.hit) {
    case Hit::Nothing: return;
    case Hit::SystemBox:
        machine.activate(hwnd);
        openSystemMenu(hwnd, machine);
        return;
    case Hit::MinimizeButton: machine.minimize(hwnd); return;
    case Hit::MaximizeButton: toggleMaximized(view, machine); return;
    case Hit::Caption:
        machine.activate(hwnd);
        if (view.state != plat::ShowState::Maximized)
            press_ = {Drag::Move, hwnd, x, y, view.rect, {}, -1};
        return;
    case Hit::SizingEdge:
        machine.activate(hwnd);
        press_ = {Drag::Size, hwnd, x, y, view.rect, hit.edges, -1};
        return;
    case Hit::Icon: openSystemMenu(hwnd, machine); return;
    case Hit::BoxButton: press_ = {Drag::Button, hwnd, x, y, view.rect, {}, hit.index}; return;
    // A click in a machine window's client area reaches the child window under it; a double click
    // that meant nothing more on the frame reaches it as a double click.
    case Hit::Client:
        if (bar_.clicked(view, x, y, machine)) {
            menuOpenedAt_ = lastClick_.time;
            return;
        }
        // The thumb of a scroll bar moves with the pointer until the button is let go.
        if (const std::optional<int> thumb = machine.scrollThumbAt(hwnd, x, y)) {
            press_ = {Drag::ScrollThumb, hwnd, x, y, view.rect, {}, -1};
            press_.thumbPosition = *thumb;
            return;
        }
        machine.click(hwnd, x, y, doubleClick);
        return;
    }
}

void Input::toggleMaximized(const plat::WindowView& view, plat::Machine& machine)
{
    if (view.state == plat::ShowState::Maximized)
        machine.restore(view.handle);
    else
        machine.maximize(view.handle);
}

// A press while a menu is open never starts a drag. It is left for the release to choose from,
// given to the menu bar, or closes the menu, with a second look for a double click.
void Input::menuPressed(const xcb_button_press_event_t& event, plat::Machine& machine)
{
    const int x = event.root_x;
    const int y = event.root_y;
    if (menu_.contains(x, y)) {
        // A click in the menu comes between the clicks before and after it: those two are no
        // double click.
        lastClick_ = {};
        return; // the item is chosen when the button is let go
    }
    if (bar_.pressedOutside(x, y, machine)) {
        lastClick_ = {};
        menuOpenedAt_ = event.time;
        return;
    }
    // Read before the close, after which the menu need not know its owner.
    const uint16_t owner = menu_.owner();
    menu_.close();
    // A second click on the icon whose menu the first one opened is a double click.
    const uint16_t hwnd = frames_.handleOf(event.child ? event.child : event.event);
    // A press over no known window counts as being over the owner; the distance test in
    // isDoubleClick then decides.
    const uint16_t under = hwnd ? hwnd : owner;
    if (under == owner && isDoubleClick(owner, event.time, x, y)) {
        lastClick_ = {};
        if (const plat::WindowView* view = frames_.viewOf(owner)) {
            // The first click was either on an icon, whose double click opens it, or on the
            // system-menu box, whose double click closes the window.
            if (view->state == plat::ShowState::Minimized)
                machine.openIcon(owner);
            else
                machine.close(owner);
        }
    }
}

void Input::released(const xcb_button_release_event_t& event, plat::Machine& machine)
{
    if (event.detail != 1) return;
    const int x = event.root_x;
    const int y = event.root_y;
    if (menu_.isOpen()) {
        // The release of the click that opened the menu leaves it open.
        if (event.time - menuOpenedAt_ < kDoubleClickMs && !menu_.contains(x, y)) return;
        if (std::optional<std::size_t> item = menu_.itemAt(x, y)) chooseFromMenu(*item, machine);
        return;
    }
    // Copied and cleared before endPress calls the machine, so nothing that runs during that call
    // finds a press still going on.
    const Press press = press_;
    press_ = {};
    endPress(press, x, y, machine);
}

void Input::endPress(const Press& press, int x, int y, plat::Machine& machine)
{
    if (press.grabbed) xcb_ungrab_pointer(x_.xcb(), XCB_CURRENT_TIME);
    const int dx = x - press.startX;
    const int dy = y - press.startY;
    switch (press.drag) {
    case Drag::None: return;
    case Drag::Move:
        if (dx == 0 && dy == 0) return;
        machine.move(press.hwnd, {press.startRect.left + dx, press.startRect.top + dy,
                                  press.startRect.right + dx, press.startRect.bottom + dy});
        return;
    case Drag::Size:
        if (dx == 0 && dy == 0) return;
        machine.move(press.hwnd, resizedRect(press.startRect, press.edges, dx, dy));
        return;
    case Drag::ScrollThumb:
        machine.dragScrollThumb(press.hwnd, press.startX, press.startY, x, y, press.thumbPosition,
                                true);
        return;
    case Drag::Button: {
        const plat::WindowView* view = frames_.viewOf(press.hwnd);
        if (!view) return;
        const HitResult hit = hitTest(*view, view->rect, x, y);
        if (hit.hit == Hit::BoxButton && hit.index == press.button)
            pressBoxButton(*view, press.button, machine);
        return;
    }
    }
}

// Serves the EWMH request _NET_WM_MOVERESIZE, by which a program that draws its own title bar
// hands a drag to the window manager. The message carries the root position in its first two
// values and the direction in the third.
void Input::clientAskedDrag(const xcb_client_message_event_t& message, uint16_t hwnd,
                            plat::Machine& machine)
{
    const uint32_t direction = message.data.data32[2];
    // Cancelling gives the pointer back without going through endPress, so the machine is not
    // asked to move the window.
    if (direction == kMoveResizeCancel && press_.grabbed) {
        xcb_ungrab_pointer(x_.xcb(), XCB_CURRENT_TIME);
        press_ = {};
        return;
    }
    const std::optional<ClientDrag> drag = clientDragFor(direction);
    const plat::WindowView* view = frames_.viewOf(hwnd);
    if (!drag || !view || view->state != plat::ShowState::Normal || menu_.isOpen()) return;
    machine.activate(hwnd);
    // The values travel as unsigned 32-bit numbers; going through int32_t brings back positions
    // left of or above the origin, 0xFFFFFFF6 being -10.
    const int x = int(int32_t(message.data.data32[0]));
    const int y = int(int32_t(message.data.data32[1]));
    // The last field set here marks the press as grabbed, which makes endPress and forget release
    // the pointer.
    press_ = {drag->move ? Drag::Move : Drag::Size, hwnd, x, y, view->rect, drag->edges, -1, true};
    // The client let the pointer go for the window manager to take it until the button is up.
    const std::optional<Pointer> pointer =
        takePointer(hwnd, XCB_EVENT_MASK_BUTTON_RELEASE | XCB_EVENT_MASK_BUTTON_MOTION);
    // A button let go before the grab took hold ends the drag where the pointer is now.
    if (!pointer || !(pointer->buttons & XCB_BUTTON_MASK_1)) {
        const Press press = press_;
        press_ = {};
        endPress(press, pointer ? pointer->x : x, pointer ? pointer->y : y, machine);
    }
}

// Grabs the pointer for the frame window and tells where it is and which buttons are down. Nothing
// is returned unless both answers came and the grab holds, so a caller that gets a value owes an
// ungrab.
std::optional<Input::Pointer> Input::takePointer(uint16_t hwnd, uint16_t events)
{
    const xcb_grab_pointer_cookie_t grab =
        xcb_grab_pointer(x_.xcb(), 0, frames_.windowOf(hwnd), events, XCB_GRAB_MODE_ASYNC,
                         XCB_GRAB_MODE_ASYNC, XCB_NONE, XCB_NONE, XCB_CURRENT_TIME);
    // Sent after the grab and before waiting for either reply. The server works in order, so the
    // answer shows the buttons as they were once the grab was in place, and both cost one wait.
    const xcb_query_pointer_cookie_t asked = xcb_query_pointer(x_.xcb(), x_.root());
    const Reply<xcb_grab_pointer_reply_t> grabbed{xcb_grab_pointer_reply(x_.xcb(), grab, nullptr)};
    const Reply<xcb_query_pointer_reply_t> pointer{
        xcb_query_pointer_reply(x_.xcb(), asked, nullptr)};
    if (!grabbed || grabbed->status != XCB_GRAB_STATUS_SUCCESS) return std::nullopt;
    if (!pointer) {
        // Without a position no drag can begin, and the caller, seeing nothing returned, would not
        // know to release the grab.
        xcb_ungrab_pointer(x_.xcb(), XCB_CURRENT_TIME);
        return std::nullopt;
    }
    return Pointer{pointer->root_x, pointer->root_y, pointer->mask};
}

void Input::moved(const xcb_motion_notify_event_t& event, plat::Machine& machine)
{
    if (menu_.isOpen()) {
        menu_.hover(event.root_x, event.root_y);
        return;
    }
    if (press_.drag == Drag::ScrollThumb) {
        machine.dragScrollThumb(press_.hwnd, press_.startX, press_.startY, event.root_x,
                                event.root_y, press_.thumbPosition, false);
        return;
    }
    if (press_.drag != Drag::Move) return;
    const int dx = event.root_x - press_.startX;
    const int dy = event.root_y - press_.startY;
    frames_.showDragged(press_.hwnd, {press_.startRect.left + dx, press_.startRect.top + dy,
                                      press_.startRect.right + dx, press_.startRect.bottom + dy});
}

void Input::openSystemMenu(uint16_t hwnd, plat::Machine& machine)
{
    if (!machine.openMenu(hwnd, std::nullopt)) return;
    std::optional<std::vector<plat::MenuItemView>> items = machine.lastShownMenu(hwnd);
    const plat::WindowView* view = frames_.viewOf(hwnd);
    if (!items || !view) return;
    const plat::DesktopView desktop = machine.desktop();
    int x = view->rect.left;
    int y = view->rect.bottom;
    if (view->state == plat::ShowState::Minimized) {
        // An icon's menu opens above it.
        const picture::MenuLayout layout =
            picture::layoutMenu(*items, {x, 0}, desktop.width, desktop.height);
        y = view->rect.top - (layout.bounds.bottom - layout.bounds.top);
    } else if (const auto layout = picture::layoutNonClient(*view); layout.systemBox) {
        x = layout.systemBox->left;
        y = layout.systemBox->bottom + 1;
    } else {
        // A window that draws its own title bar has no system-menu box of ours: its menu opens
        // at its top-left corner, where that box would be.
        y = view->rect.top;
    }
    menu_.open(hwnd, std::move(*items), x, y, desktop.width, desktop.height);
    menuOpenedAt_ = lastClick_.time;
}

void Input::chooseFromMenu(std::size_t item, plat::Machine& machine)
{
    if (bar_.isOpen()) {
        bar_.choose(item, machine);
        return;
    }
    const uint16_t owner = menu_.owner();
    const std::string label = menu_.labelOf(item);
    const uint16_t id = menu_.idOf(item);
    menu_.close();
    machine.openMenu(owner, label);
    if (id == kSystemMove || id == kSystemSize) beginMenuDrag(owner, id == kSystemSize);
}

// Move or Size in the system menu: the window, or its bottom-right corner, follows the pointer
// until the next click puts it down.
void Input::beginMenuDrag(uint16_t hwnd, bool size)
{
    const plat::WindowView* view = frames_.viewOf(hwnd);
    if (!view || !view->visible || view->state != plat::ShowState::Normal) return;
    const std::optional<Pointer> pointer =
        takePointer(hwnd, XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE |
                              XCB_EVENT_MASK_POINTER_MOTION);
    if (!pointer) return;
    const Edges corner{false, false, true, true};
    press_ = {size ? Drag::Size : Drag::Move, hwnd, pointer->x, pointer->y, view->rect,
              size ? corner : Edges{},        -1,   true,       true};
}

void Input::boxAsks(uint16_t box)
{
    // Once for each box: a menu the person opens while it waits stays open.
    if (!askingBoxes_.insert(box).second) return;
    if (menu_.owner() != box) questionAsks();
}

void Input::questionAsks()
{
    if (menu_.isOpen()) menu_.close();
    if (press_.untilClick) {
        xcb_ungrab_pointer(x_.xcb(), XCB_CURRENT_TIME);
        press_ = {};
    }
}

void Input::pressBoxButton(const plat::WindowView& box, int index, plat::Machine& machine)
{
    if (box.kind == plat::WindowKind::MessageBox) {
        // A message box is answered with the button's text, so the index has to be within the
        // list; a dialog takes the number itself as text, 3 as "3".
        if (index >= 0 && index < int(box.buttons.size())) machine.answer(box.buttons[index]);
        return;
    }
    machine.answer(std::to_string(index)); // a dialog's control id
}

void Input::keyPressed(const xcb_key_press_event_t& event, plat::Machine& machine)
{
    lastAction_ = SeenAction{event.time, frames_.handleOf(event.event)};
    // Column 0 is the key without Shift, so letters come in lower case whatever the modifiers.
    const uint32_t keysym = xcb_key_symbols_get_keysym(keySymbols_, event.detail, 0);
    if (menu_.isOpen()) {
        menuKey(keysym, machine);
        return;
    }
    if ((event.state & XCB_MOD_MASK_CONTROL) && keysym == kKeyEscape) {
        machine.openTaskList();
        return;
    }
    const plat::DesktopView desktop = machine.desktop();
    const plat::WindowView* active = nullptr;
    for (const plat::WindowView& view : desktop.windows)
        if (view.active && view.visible) active = &view;
    // Lock keys are left out of what the menu bar sees, for the same reason as in the grabs.
    const uint16_t modifiers = XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_CONTROL | kAlt;
    if (bar_.keyAfterAlt(active, keysym, event.state & modifiers, machine)) return;
    if (event.state & kAlt) {
        if (keysym == kKeyF4 && active) {
            // Boxes wait for an answer, so Alt+F4 gives them one where a program window is closed.
            if (isBox(*active))
                machine.answer("Cancel");
            else
                machine.close(active->handle);
        } else if (keysym == kKeyTab) {
            // The window that was active before this one comes to the top.
            for (const plat::WindowView& view : desktop.windows)
                if (view.visible && !view.active && view.enabled && !isBox(view)) {
                    machine.activate(view.handle);
                    break;
                }
        } else if (keysym == kKeySpace && active) {
            openSystemMenu(active->handle, machine);
        } else if (active && keysym < 0x80 && std::isalnum(int(keysym))) {
            if (!altLetterInDialog(*active, char(keysym), machine))
                bar_.altLetter(*active, char(keysym), machine);
        }
        return;
    }
    const bool control = event.state & XCB_MOD_MASK_CONTROL;
    if (active && isBox(*active)) {
        // What the key types with Shift held, for the box's edit control.
        const uint32_t typed = (event.state & XCB_MOD_MASK_SHIFT)
                                   ? xcb_key_symbols_get_keysym(keySymbols_, event.detail, 1)
                                   : keysym;
        // The order matters: keys that move the focus, then text for an edit control, then the
        // buttons. Were boxKey first, typing a letter into an edit control could press a button.
        // With Ctrl held the first two are skipped.
        if (!control && focusKeyInBox(*active, keysym, event.state & XCB_MOD_MASK_SHIFT, machine))
            return;
        if (!control && typeIntoBox(*active, typed, machine)) return;
        boxKey(*active, keysym, machine);
        return;
    }
    if (active) keyToProgram(*active, keysym, control, machine);
}

void Input::boxKey(const plat::WindowView& box, uint32_t keysym, plat::Machine& machine)
{
    const std::vector<std::string>& buttons = box.buttons;
    const auto has = [&](std::string_view name) {
        return std::find(buttons.begin(), buttons.end(), name) != buttons.end();
    };
    if (keysym == kKeyReturn || keysym == kKeyEnter) {
        // Enter takes a message box's first button but always "OK" in a dialog; a box with no
        // buttons ignores it.
        if (!buttons.empty())
            machine.answer(box.kind == plat::WindowKind::MessageBox ? buttons[0] : "OK");
    } else if (keysym == kKeyEscape) {
        // Esc is Cancel; a box with only OK takes it as OK, and a Yes/No box does nothing.
        if (has("Cancel") || box.kind == plat::WindowKind::Dialog)
            machine.answer("Cancel");
        else if (buttons.size() == 1 && has("OK"))
            machine.answer("OK");
    } else if (keysym < 0x80 && std::isalnum(int(keysym))) {
        if (std::optional<std::size_t> at = buttonForLetter(buttons, char(keysym)))
            machine.answer(buttons[*at]);
    }
}

// While a menu is open keyPressed sends the keys here and nowhere else, so one without a meaning
// is dropped and does not reach the program.
void Input::menuKey(uint32_t keysym, plat::Machine& machine)
{
    switch (keysym) {
    case kKeyEscape: menu_.close(); return;
    case kKeyUp: menu_.step(-1); return;
    case kKeyDown: menu_.step(1); return;
    case kKeyLeft: bar_.step(-1, machine); return;
    case kKeyRight: bar_.step(1, machine); return;
    case kKeyReturn:
    case kKeyEnter:
        // With no item lit, Enter does nothing and the menu stays open.
        if (std::optional<std::size_t> item = menu_.lit()) chooseFromMenu(*item, machine);
        return;
    default:
        if (keysym < 0x80 && std::isalnum(int(keysym)))
            if (std::optional<std::size_t> item = menu_.itemForLetter(char(keysym)))
                chooseFromMenu(*item, machine);
        return;
    }
}

} // namespace x11
