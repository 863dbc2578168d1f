/*
 * Remembers by X client which windows were asked to close, and treats each window such a client
 * maps afterwards as its question. The order matters: mapped() recognises a window only after
 * asked() was called for its client.
 */
#include "closing_questions.h"

#include "client_properties.h"

#include <algorithm>
#include <utility>

namespace x11 {

ClosingQuestions::ClosingQuestions(Connection& x)
    : x_(x), resourceMask_(xcb_get_setup(x.xcb())->resource_id_mask)
{
}

void ClosingQuestions::asked(xcb_window_t window)
{
    asked_[clientOf(window)].insert(window);
}

bool ClosingQuestions::mapped(xcb_window_t window)
{
    // With a mask of 0x1fffff, window 0x2400007 belongs to client 0x2400000.
    const uint32_t client = clientOf(window);
    if (!asked_.contains(client)) return false;
    shown_[window] = client;
    came_ = true;
    return true;
}

bool ClosingQuestions::takeCame()
{
    return std::exchange(came_, false);
}

void ClosingQuestions::gone(xcb_window_t window)
{
    shown_.erase(window);
}

void ClosingQuestions::destroyed(xcb_window_t window)
{
    shown_.erase(window);
    auto found = asked_.find(clientOf(window));
    if (found == asked_.end()) return;
    found->second.erase(window);
    // mapped() looks only for the client's key, so an empty set left here would make windows of a
    // later client with the same base pass for questions.
    if (found->second.empty()) asked_.erase(found);
}

bool ClosingQuestions::showing(xcb_window_t window) const
{
    const uint32_t client = clientOf(window);
    return std::any_of(shown_.begin(), shown_.end(),
                       [client](const auto& shown) { return shown.second == client; });
}

void ClosingQuestions::giveKeyboard(xcb_window_t question)
{
    const uint32_t above = XCB_STACK_MODE_ABOVE;
    xcb_configure_window(x_.xcb(), question, XCB_CONFIG_WINDOW_STACK_MODE, &above);
    // When the question goes away, the focus falls back to the pointer's window instead of
    // nowhere.
    xcb_set_input_focus(x_.xcb(), XCB_INPUT_FOCUS_POINTER_ROOT, question, XCB_CURRENT_TIME);
    if (supportsProtocol(x_, question, x_.atoms().wmTakeFocus))
        sendProtocol(x_, question, x_.atoms().wmTakeFocus);
    x_.flush();
}

} // namespace x11
