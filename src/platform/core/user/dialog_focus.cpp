/*
 * Chooses which child control of a dialog box takes the keys, at opening and after a Tab. Both
 * choices filter the box's child list afresh, so a control hidden or disabled since the last call
 * drops out. Callers get a handle back; the box's focus is read here and not changed.
 */
#include "dialog_focus.h"

#include "user_state.h"
#include "window.h"

#include <vector>

namespace plat {

bool isCheckBox(const Window& control)
{
    // The low four bits hold the button's kind as a number, not as flags, so they are compared
    // whole.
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
    // The focused control is not in the order, perhaps disabled meanwhile: start at the first,
    // even when going backwards.
    if (at == order.size()) return order.front();
    const size_t count = order.size();
    // Adding count first keeps the unsigned index from wrapping: of three controls, backwards from
    // 0 gives (0 + 3 - 1) % 3 = 2.
    return order[backwards ? (at + count - 1) % count : (at + 1) % count];
}

} // namespace plat
