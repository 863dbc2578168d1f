// The operator's door: the user's mouse and keys inside a program's window and in a box.
#include "dialog_focus.h"
#include "machine_impl.h"
#include "menus.h"
#include "messaging.h"
#include "windowing.h"

#include <algorithm>
#include <cstring>

namespace plat {

namespace {

struct KeyName {
    const char* name;
    UINT key;
};

// pressKey() cuts off "Ctrl+" before it looks a name up here, so one entry serves both forms. A
// key added to this table also has to go into the failure text of pressKey(), which spells the
// list out by hand.
constexpr KeyName kKeys[] = {
    {"Enter", VK_RETURN}, {"Esc", VK_ESCAPE},    {"Tab", VK_TAB},
    {"Left", VK_LEFT},    {"Up", VK_UP},         {"Right", VK_RIGHT},
    {"Down", VK_DOWN},    {"Delete", VK_DELETE}, {"F6", VK_F6},
};

// The window of the top-most box that waits for the user, or null.
Window* waitingBox(const Machine& machine, MachineState& m)
{
    // topBox() returns a view, so the handle is looked up again to get the live window, which the
    // callers change.
    std::optional<WindowView> box = machine.topBox();
    return box ? m.desktop.find(box->handle) : nullptr;
}

} // namespace

// Children are tried from last to first because the last is top-most; the first visible one that
// holds the point is then searched in the same way. The point is not tested against hwnd itself,
// so when no child holds it, or the handle is unknown, the answer is hwnd.
HWND windowAt(MachineState& m, HWND hwnd, int x, int y)
{
    Window* window = m.desktop.find(hwnd);
    if (!window) return hwnd;
    for (auto at = window->children.rbegin(); at != window->children.rend(); ++at) {
        Window* child = m.desktop.find(*at);
        if (child && child->visible && m.desktop.windowRect(*child).contains(x, y))
            return windowAt(m, *at, x, y);
    }
    return hwnd;
}

// The program first gets WM_INITMENU and WM_INITMENUPOPUP and may alter its menu; only then is the
// popup read and the item looked up. Without an item the popup is just recorded in shownMenus and
// the call succeeds.
Outcome Machine::chooseMenu(uint16_t hwnd, std::string_view title,
                            std::optional<std::string_view> item)
{
    MachineState& m = impl_->state;
    Window* window = nullptr;
    if (Outcome reach = impl_->userCanReach(hwnd, window); !reach) return reach;
    if (!window->menuBar)
        return Outcome::failure("the window \"" + window->caption + "\" has no menu bar");
    Menu* bar = m.menus.find(window->menuBar);
    HMENU popup = 0;
    // Counts every entry before the popup, plain commands included: on a bar of File, Edit and
    // Help, "Help" gives 2. It travels in the low word of WM_INITMENUPOPUP's lParam; the high word
    // 0 says that this is not the system menu.
    int position = 0;
    for (const MenuItem& entry : bar->items) {
        if ((entry.flags & MF_POPUP) && equalFolded(menuItemLabel(entry.text), title)) {
            popup = HMENU(entry.id);
            break;
        }
        ++position;
    }
    if (!popup)
        return Outcome::failure("the menu bar of \"" + window->caption + "\" has no menu " +
                                std::string(title));
    HMENU barHandle = window->menuBar;
    sendFromSystem(hwnd, WM_INITMENU, barHandle, 0);
    impl_->settle();
    sendFromSystem(hwnd, WM_INITMENUPOPUP, popup, MAKELONG(position, 0));
    impl_->settle();
    // The program ran in both settle() calls and may have destroyed its window or the popup, so
    // neither may be used before this check. With either gone there is nothing to show, and the
    // call still counts as a success.
    if (!m.desktop.find(hwnd) || !m.menus.find(popup)) return {};
    m.shownMenus[hwnd] = m.menus.view(popup);
    if (!item) return {};
    for (const MenuItemView& entry : m.shownMenus[hwnd]) {
        if (entry.separator || !equalFolded(menuItemLabel(entry.text), *item)) continue;
        if (entry.grayed) return Outcome::failure("the item " + std::string(*item) + " is grayed");
        // An lParam of 0 marks a menu command; a control's notification carries the control's
        // handle there.
        postMessage(hwnd, WM_COMMAND, entry.id, 0);
        impl_->settle();
        return {};
    }
    return Outcome::failure("the menu " + std::string(title) + " of \"" + window->caption +
                            "\" has no item " + std::string(*item));
}

namespace {

// The system command of a child window's caption button under the point, or 0: the maximize
// (or restore) button at the caption's right end and the minimize button left of it, as the
// pictures draw them.
WPARAM captionButtonAt(const MachineState& m, const Window& child, int x, int y)
{
    // WS_CAPTION is made of two style bits, so the whole mask is compared: a window with only
    // WS_BORDER has one of them and no caption.
    if ((child.style & WS_CAPTION) != WS_CAPTION || child.state == ShowState::Minimized) return 0;
    Rect rect = m.desktop.windowRect(child);
    int frame = (child.style & WS_THICKFRAME) ? Desktop::kFrame : Desktop::kBorder;
    int top = rect.top + frame, right = rect.right - frame;
    if (y < top || y >= top + Desktop::kCaption - 2) return 0;
    constexpr int kButton = 18;
    if ((child.style & WS_MAXIMIZEBOX) && x >= right - kButton && x < right)
        return child.state == ShowState::Maximized ? SC_RESTORE : SC_MAXIMIZE;
    // With right at 200 and a maximize box, that button covers x 182 to 199, minimizeRight is 181
    // and the minimize button covers 163 to 180; x 181 is a gap that hits neither. Without a
    // maximize box the minimize button moves to the right end, 182 to 199.
    int minimizeRight = (child.style & WS_MAXIMIZEBOX) ? right - kButton - 1 : right;
    if ((child.style & WS_MINIMIZEBOX) && x >= minimizeRight - kButton && x < minimizeRight)
        return SC_MINIMIZE;
    return 0;
}

} // namespace

// The screen point is tried as a scroll bar, then as a caption button of a child, then as a plain
// mouse click; the first that fits ends the call.
Outcome Machine::click(uint16_t hwnd, int x, int y, bool twice)
{
    MachineState& m = impl_->state;
    Window* window = nullptr;
    if (Outcome reach = impl_->userCanReach(hwnd, window); !reach) return reach;
    HWND target = windowAt(m, hwnd, x, y);
    Window* hit = m.desktop.find(target);
    // A hit on the thumb or on the corner between the bars also returns an outcome here, so it
    // does not go on to become a mouse button message.
    if (std::optional<Outcome> scrolled = impl_->clickScrollBar(hwnd, *hit, x, y, twice))
        return *scrolled;
    if (WPARAM command = target != hwnd ? captionButtonAt(m, *hit, x, y) : 0) {
        m.desktop.activate(hwnd);
        postMessage(target, WM_SYSCOMMAND, command, 0);
        impl_->settle();
        return {};
    }
    Rect client = m.desktop.clientRect(*hit);
    // A point on the frame or caption lies left of or above the client area and gives negative
    // coordinates. The cast through int16_t keeps the sign within 16 bits: -5 becomes 0xFFFB.
    LPARAM point = MAKELONG(WORD(int16_t(x - client.left)), WORD(int16_t(y - client.top)));
    // A click on an edit control of a dialog box gives it the focus.
    if (window->box && window->box->isDialog && target != hwnd && hit->windowClass &&
        equalFolded(hit->windowClass->name, "EDIT") && takesFocus(*hit)) {
        window->box->focused = target;
        m.desktop.touch(target);
    }
    m.desktop.activate(hwnd);
    postMessage(target, WM_LBUTTONDOWN, 0, point);
    postMessage(target, WM_LBUTTONUP, 0, point);
    // The second press of a double click arrives as WM_LBUTTONDBLCLK in place of another
    // WM_LBUTTONDOWN, so the window gets down, up, double click, up.
    if (twice) {
        postMessage(target, WM_LBUTTONDBLCLK, 0, point);
        postMessage(target, WM_LBUTTONUP, 0, point);
    }
    impl_->settle();
    return {};
}

Outcome Machine::pressKey(uint16_t hwnd, std::string_view key)
{
    MachineState& m = impl_->state;
    Window* window = nullptr;
    if (Outcome reach = impl_->userCanReach(hwnd, window); !reach) return reach;
    // A dialog box takes Tab, Shift+Tab and Space for itself, so they are not posted as keys. In
    // another window Tab goes through the table, while the other two are refused as unknown.
    if (window->box && window->box->isDialog)
        if (std::optional<Outcome> done = impl_->dialogKey(*window, key)) return *done;
    // "Ctrl+F6" is split into the modifier and "F6". A bare "Ctrl+" is not longer than five
    // characters, so it stays whole, matches no key and is refused.
    bool control = key.size() > 5 && equalFolded(key.substr(0, 5), "Ctrl+");
    std::string_view name = control ? key.substr(5) : key;
    UINT virtualKey = 0;
    for (const KeyName& known : kKeys)
        if (equalFolded(known.name, name)) virtualKey = known.key;
    if (!virtualKey)
        return Outcome::failure("'" + std::string(key) +
                                "' is not a key (Enter, Esc, Tab, Left, Up, Right, Down, "
                                "Delete, F6, each with Ctrl+ or not)");
    HWND target = hwnd;
    // The focus counts only when it lies inside this top-level window; otherwise the key would
    // land in another window.
    if (m.focus && m.desktop.find(m.focus) && topLevelOf(m.focus) == hwnd) target = m.focus;
    m.desktop.activate(hwnd);
    // Stays set while settle() lets the program handle the posted key, and is cleared afterwards
    // so that the next key does not count as pressed with Ctrl.
    m.controlDown = control;
    postMessage(target, WM_KEYDOWN, WPARAM(virtualKey), 1);
    impl_->settle();
    m.controlDown = false;
    return {};
}

// The text replaces the whole content of the edit control; it is not added to it.
Outcome Machine::typeText(std::optional<std::string_view> label, std::string_view text)
{
    MachineState& m = impl_->state;
    Window* window = waitingBox(*this, m);
    if (!window) return Outcome::failure("no box waits for the user");
    // Without a label, the text goes to the edit control that has the focus, else the first.
    if (Window* focused = window->box ? m.desktop.find(window->box->focused) : nullptr;
        !label && focused && focused->windowClass &&
        equalFolded(focused->windowClass->name, "EDIT")) {
        focused->caption = std::string(text);
        m.desktop.touch(focused->handle);
        impl_->settle();
        return {};
    }
    // Without a label this starts true and the first edit control matches. With one it turns true
    // at the matching STATIC and stays so, so other controls may stand between the label and its
    // edit control.
    bool afterLabel = !label;
    for (HWND child : window->children) {
        Window* control = m.desktop.find(child);
        if (!control || !control->windowClass) continue;
        if (label && equalFolded(control->windowClass->name, "STATIC") &&
            equalFolded(menuItemLabel(control->caption), *label))
            afterLabel = true;
        if (afterLabel && equalFolded(control->windowClass->name, "EDIT")) {
            control->caption = std::string(text);
            m.desktop.touch(child);
            impl_->settle();
            return {};
        }
    }
    return Outcome::failure("the box \"" + window->caption + "\" has no edit control" +
                            (label ? " after the label " + std::string(*label) : std::string()));
}

Outcome Machine::clickCheckBox(std::string_view label)
{
    MachineState& m = impl_->state;
    Window* window = waitingBox(*this, m);
    if (!window) return Outcome::failure("no box waits for the user");
    for (HWND child : window->children) {
        Window* control = m.desktop.find(child);
        if (!control || !control->windowClass || !isCheckBox(*control) ||
            !equalFolded(menuItemLabel(control->caption), label))
            continue;
        impl_->clickCheckBoxOf(*window, *control);
        return {};
    }
    return Outcome::failure("the box \"" + window->caption + "\" has no check box " +
                            std::string(label));
}

// A result ends pressKey(); nullopt lets it go on to its own table.
std::optional<Outcome> Machine::Impl::dialogKey(Window& box, std::string_view key)
{
    const bool backwards = equalFolded(key, "Shift+Tab");
    if (backwards || equalFolded(key, "Tab")) {
        const HWND previous = box.box->focused;
        box.box->focused = nextFocus(state, box, backwards);
        // Both the control that loses the focus and the one that gains it are touched. The old one
        // may no longer exist, hence the lookup.
        if (previous && state.desktop.find(previous)) state.desktop.touch(previous);
        if (box.box->focused) state.desktop.touch(box.box->focused);
        settle();
        return Outcome{};
    }
    if (!equalFolded(key, "Space")) return std::nullopt;
    Window* focused = state.desktop.find(box.box->focused);
    // This is a failure and not nullopt, which would send Space on to pressKey()'s table and give
    // a misleading "is not a key".
    if (!focused || !focused->windowClass || !isCheckBox(*focused))
        return Outcome::failure("Space clicks a check box, and the focus of \"" + box.caption +
                                "\" is on none");
    clickCheckBoxOf(box, *focused);
    return Outcome{};
}

void Machine::Impl::clickCheckBoxOf(Window& box, Window& control)
{
    // The low four bits of a button's style hold its type. Only the automatic check box flips by
    // itself, and it does so before its box is told, so the handler finds the new state; a plain
    // one is left to the program.
    if ((control.style & 0x0F) == BS_AUTOCHECKBOX) {
        control.checked = !control.checked;
        state.desktop.touch(control.handle);
    }
    // This is the 16-bit layout of WM_COMMAND: the id in wParam, the control's handle in the low
    // word of lParam and the notification code in the high word.
    postMessage(box.handle, WM_COMMAND, WPARAM(control.controlId),
                MAKELONG(control.handle, BN_CLICKED));
    settle();
}

Outcome Machine::openTaskList()
{
    MachineState& m = impl_->state;
    if (topBox()) return Outcome::failure("a box waits for the user");
    // The active window's program runs the box, as USER runs it in the task that asked.
    HWND asker = 0;
    const Window* active = m.desktop.find(m.desktop.active());
    if (active && active->task && !active->hostClient) asker = active->handle;
    // Used only when the active window does not qualify: the first visible window in z-order that
    // belongs to a task and is no host client then asks.
    for (HWND hwnd : m.desktop.zOrder()) {
        if (asker) break;
        const Window* window = m.desktop.find(hwnd);
        if (window && window->task && !window->hostClient && window->visible) asker = hwnd;
    }
    if (!asker) return Outcome::failure("no program of the machine runs to show the Task List");
    postMessage(asker, WM_SYSCOMMAND, SC_TASKLIST, 0);
    impl_->settle();
    return {};
}

Outcome Machine::selectListItem(std::string_view text)
{
    MachineState& m = impl_->state;
    Window* window = waitingBox(*this, m);
    if (!window) return Outcome::failure("no box waits for the user");
    for (HWND child : window->children) {
        Window* list = m.desktop.find(child);
        if (!list || list->listItems.empty()) continue;
        // The line must match exactly, case included, unlike the labels elsewhere in this file,
        // which go through equalFolded().
        auto found = std::find(list->listItems.begin(), list->listItems.end(), text);
        // The first child that has any lines decides: if the text is not among them, later lists
        // are not searched.
        if (found == list->listItems.end()) break;
        list->listSelection = int(found - list->listItems.begin());
        m.desktop.touch(child);
        return {};
    }
    return Outcome::failure("the box \"" + window->caption + "\" lists no line " +
                            std::string(text));
}

} // namespace plat
