#include "dialog_focus.h"

#include "machine_impl.h"
#include "window.h"

#include <vector>

namespace plat {

bool isCheckBox(const Window& control)
{
    DWORD kind = control.style & 0x0F;
    return equalFolded(control.windowClass->name, "BUTTON") &&
           (kind == BS_CHECKBOX || kind == BS_AUTOCHECKBOX);
}

bool takesFocus(const Window& control)
{
    if (!control.windowClass || !control.visible || !control.enabled) return false;
    if (equalFolded(control.windowClass->name, "EDIT")) return true;
    return equalFolded(control.windowClass->name, "BUTTON") &&
           (control.style & 0x0F) != BS_GROUPBOX;
}

namespace {

std::vector<HWND> focusOrder(UserState& m, const Window& box)
{
    std::vector<HWND> order;
    for (HWND child : box.children)
        if (const Window* control = m.desktop.find(child); control && takesFocus(*control))
            order.push_back(child);
    return order;
}

} // namespace

HWND firstFocus(UserState& m, const Window& box)
{
    const std::vector<HWND> order = focusOrder(m, box);
    for (HWND child : order)
        if (equalFolded(m.desktop.find(child)->windowClass->name, "EDIT")) return child;
    return order.empty() ? 0 : order.front();
}

HWND nextFocus(UserState& m, const Window& box, bool backwards)
{
    const std::vector<HWND> order = focusOrder(m, box);
    if (order.empty()) return 0;
    const HWND focused = box.box ? box.box->focused : 0;
    size_t at = 0;
    while (at < order.size() && order[at] != focused) ++at;
    if (at == order.size()) return order.front();
    const size_t count = order.size();
    return order[backwards ? (at + count - 1) % count : (at + 1) % count];
}

std::optional<Outcome> Machine::Impl::dialogKey(Window& box, std::string_view key)
{
    const bool backwards = equalFolded(key, "Shift+Tab");
    if (backwards || equalFolded(key, "Tab")) {
        const HWND previous = box.box->focused;
        box.box->focused = nextFocus(state, box, backwards);
        if (previous && state.desktop.find(previous)) state.desktop.touch(previous);
        if (box.box->focused) state.desktop.touch(box.box->focused);
        settle();
        return Outcome{};
    }
    if (!equalFolded(key, "Space")) return std::nullopt;
    Window* focused = state.desktop.find(box.box->focused);
    if (!focused || !focused->windowClass || !isCheckBox(*focused))
        return Outcome::failure("Space clicks a check box, and the focus of \"" + box.caption +
                                "\" is on none");
    clickCheckBoxOf(box, *focused);
    return Outcome{};
}

} // namespace plat
