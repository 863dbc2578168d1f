// The operator's door: the user's hand on windows and boxes.
#include "dialog_boxes.h"
#include "machine_impl.h"
#include "menus.h"
#include "messaging.h"
#include "user_commands.h"

#include <charconv>

namespace plat {

// Null for an unknown handle and for a child window alike.
Window* Machine::Impl::topLevel(uint16_t hwnd)
{
    Window* window = state.desktop.find(hwnd);
    return window && !window->parent ? window : nullptr;
}

// The gate for the user's actions on a window. On success window is set, visible and enabled; on
// failure it may be null, so callers return the failure at once.
Outcome Machine::Impl::userCanReach(uint16_t hwnd, Window*& window)
{
    window = topLevel(hwnd);
    // Four hex digits hold any 16-bit handle, so the text is always six characters and, with its
    // terminator, fills seven of the eight bytes.
    char handle[8];
    std::snprintf(handle, sizeof handle, "0x%04X", hwnd);
    if (!window) return Outcome::failure(std::string("no top-level window ") + handle);
    if (!window->visible)
        return Outcome::failure("the window " + std::string(handle) + " is hidden");
    if (!window->enabled)
        return Outcome::failure("the window " + std::string(handle) +
                                " is disabled (a box of its program waits for the user)");
    return {};
}

Outcome Machine::Impl::postSystemCommand(uint16_t hwnd, WPARAM command)
{
    Window* window = nullptr;
    if (Outcome reach = userCanReach(hwnd, window); !reach) return reach;
    // Asked before posting, so that a command the window does not allow comes back to the user as
    // a reason instead of going to the program.
    if (std::string refusal = refusalOf(*window, UINT(command)); !refusal.empty())
        return Outcome::failure(refusal);
    postMessage(hwnd, WM_SYSCOMMAND, command, 0);
    settle();
    return {};
}

std::optional<WindowView> Machine::topBox() const
{
    const MachineState& m = impl_->state;
    for (HWND hwnd : m.desktop.zOrder()) {
        const Window* window = m.desktop.find(hwnd);
        // A box that has ended may still be in the z-order; skipping it lets the box beneath it
        // become the one that waits.
        if (window && window->box && window->box->modal && !window->box->ended) {
            DesktopView view = desktop();
            for (WindowView& candidate : view.windows)
                if (candidate.handle == hwnd) return candidate;
        }
    }
    return std::nullopt;
}

// The button may be a command number, a button's text or, in a dialog box, "OK" or "Cancel" even
// when no button bears that text. Each form ends in one WM_COMMAND to the box.
Outcome Machine::answer(std::string_view button)
{
    MachineState& m = impl_->state;
    std::optional<WindowView> box = topBox();
    if (!box) return Outcome::failure("no box waits for the user");
    Window* window = m.desktop.find(box->handle);
    int command = -1;
    HWND control = 0;
    // The whole text must be a number. "3 files" would leave 3 in command with characters left
    // over, so it is taken as a button's text, and the branches below reset command to -1 before
    // they search.
    if (auto [end, error] = std::from_chars(button.data(), button.data() + button.size(), command);
        error == std::errc() && end == button.data() + button.size()) {
        // A number is a command id, sent as a control of the box would send it.
    } else if (window->box->isDialog) {
        command = -1;
        for (HWND child : window->children) {
            Window* item = m.desktop.find(child);
            if (item && equalFolded(item->windowClass->name, "BUTTON") &&
                equalFolded(menuItemLabel(item->caption), button)) {
                command = item->controlId;
                // The handle goes into lParam, as it does when the button itself reports a click.
                // For a number, a message box or the fallbacks below it stays 0.
                control = child;
                break;
            }
        }
        // Reached only when no button has this text, so a dialog's own Cancel button, with
        // whatever id it has, comes first.
        if (command == -1 && equalFolded(button, "Cancel")) command = IDCANCEL;
        // Enter presses the default button, whose command is IDOK, whatever its text.
        if (command == -1 && equalFolded(button, "OK")) command = IDOK;
        if (command == -1)
            return Outcome::failure("the dialog \"" + window->caption + "\" has no button " +
                                    std::string(button));
    } else {
        command = -1;
        for (int id : window->box->buttons)
            if (equalFolded(buttonName(id), button)) command = id;
        if (command == -1) {
            std::string buttons;
            for (const std::string& name : box->buttons) buttons += " [" + name + "]";
            return Outcome::failure("the box \"" + window->caption + "\" has no button " +
                                    std::string(button) + "; it has" + buttons);
        }
    }
    postMessage(box->handle, WM_COMMAND, WPARAM(command), MAKELONG(control, 0));
    impl_->settle();
    return {};
}

Outcome Machine::openMenu(uint16_t hwnd, std::optional<std::string_view> item)
{
    MachineState& m = impl_->state;
    Window* window = nullptr;
    if (Outcome reach = impl_->userCanReach(hwnd, window); !reach) return reach;
    HMENU menu = GetSystemMenu(hwnd, FALSE);
    if (!menu) return Outcome::failure("the window \"" + window->caption + "\" has no system menu");
    // The menu is brought in line with the window's show state before WM_INITMENU, so the
    // program's own changes come last and are kept.
    m.menus.updateSystemMenu(menu, window->state);
    SentMessagePtr initMenu = sendFromSystem(hwnd, WM_INITMENU, menu, 0);
    impl_->settle();
    // The program may have destroyed its window while handling WM_INITMENU; the call then ends as
    // a success with no menu recorded.
    if (!m.desktop.find(hwnd)) return {};
    // Taken after settle(), so the view that is searched below includes what the program changed
    // in its menu.
    m.shownMenus[hwnd] = m.menus.view(menu);
    if (!item) return {};
    for (const MenuItemView& entry : m.shownMenus[hwnd]) {
        if (entry.separator || !equalFolded(menuItemLabel(entry.text), *item)) continue;
        if (entry.grayed) return Outcome::failure("the item " + std::string(*item) + " is grayed");
        // Items of the system menu arrive as WM_SYSCOMMAND, not as the WM_COMMAND that
        // chooseMenu() posts.
        postMessage(hwnd, WM_SYSCOMMAND, entry.id, 0);
        impl_->settle();
        return {};
    }
    return Outcome::failure("the system menu of \"" + window->caption + "\" has no item " +
                            std::string(*item));
}

Outcome Machine::openIcon(uint16_t hwnd)
{
    Window* window = impl_->topLevel(hwnd);
    // A missing window passes this test on purpose: postSystemCommand() then reports it in the
    // same words as for the other commands.
    if (window && window->state != ShowState::Minimized)
        return Outcome::failure("the window \"" + window->caption + "\" is not an icon");
    return impl_->postSystemCommand(hwnd, SC_RESTORE);
}

Outcome Machine::minimize(uint16_t hwnd)
{
    return impl_->postSystemCommand(hwnd, SC_MINIMIZE);
}
Outcome Machine::maximize(uint16_t hwnd)
{
    return impl_->postSystemCommand(hwnd, SC_MAXIMIZE);
}
Outcome Machine::restore(uint16_t hwnd)
{
    return impl_->postSystemCommand(hwnd, SC_RESTORE);
}
Outcome Machine::close(uint16_t hwnd)
{
    return impl_->postSystemCommand(hwnd, SC_CLOSE);
}

Outcome Machine::activate(uint16_t hwnd)
{
    Window* window = nullptr;
    if (Outcome reach = impl_->userCanReach(hwnd, window); !reach) return reach;
    impl_->state.desktop.activate(hwnd);
    impl_->settle();
    return {};
}

Outcome Machine::move(uint16_t hwnd, Rect rect)
{
    Window* window = nullptr;
    if (Outcome reach = impl_->userCanReach(hwnd, window); !reach) return reach;
    if (window->state == ShowState::Maximized)
        return Outcome::failure("the window \"" + window->caption +
                                "\" is maximized: restore it before moving it");
    // Equal edges are allowed: left 10 with right 10 passes as an empty width, while right 9 is
    // refused.
    if (rect.right < rect.left || rect.bottom < rect.top)
        return Outcome::failure(
            "the rectangle has its right or bottom edge before its left or top");
    impl_->state.desktop.move(hwnd, rect);
    impl_->settle();
    return {};
}

} // namespace plat
