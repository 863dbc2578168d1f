#include "focus.h"

#include "client_properties.h"

#include <xcb/xcb_icccm.h>

namespace x11 {

FocusActs focusActsFor(std::optional<bool> inputHint, bool takesFocus)
{
    // Most programs that say nothing of input take it: the unsaid hint counts as true.
    const bool input = inputHint.value_or(true);
    return {input, takesFocus};
}

void focusClient(Connection& x, xcb_window_t client, xcb_window_t frame)
{
    const xcb_get_property_cookie_t hintsAsked = xcb_icccm_get_wm_hints(x.xcb(), client);
    const bool takesFocus = supportsProtocol(x, client, x.atoms().wmTakeFocus);
    std::optional<bool> input;
    xcb_icccm_wm_hints_t hints{};
    if (xcb_icccm_get_wm_hints_reply(x.xcb(), hintsAsked, &hints, nullptr) &&
        (hints.flags & XCB_ICCCM_WM_HINT_INPUT))
        input = hints.input != 0;
    const FocusActs acts = focusActsFor(input, takesFocus);
    // A client that is not given the focus leaves the keys to its frame, never to the window
    // that had them before.
    xcb_set_input_focus(x.xcb(), XCB_INPUT_FOCUS_POINTER_ROOT, acts.setFocus ? client : frame,
                        XCB_CURRENT_TIME);
    if (acts.sendTakeFocus) sendProtocol(x, client, x.atoms().wmTakeFocus);
}

} // namespace x11
