// The focus inside a dialog box: the one control that takes the keys, moved by Tab and Shift+Tab
// among the controls that take it (edits, check boxes, buttons), in template order.
#pragma once

#include "user_state.h"

namespace plat {

// A BUTTON of the check box kinds.
bool isCheckBox(const Window& control);
// An edit control, or a button that is no group box, visible and enabled.
bool takesFocus(const Window& control);
// The control a dialog box opens with the focus on: its first edit control, else the first
// control that takes the focus; 0 for none.
HWND firstFocus(UserState& m, const Window& box);
// The control after (or before) the box's focused one that takes the focus, coming round at the
// end; the focused one itself when no other takes it.
HWND nextFocus(UserState& m, const Window& box, bool backwards);

} // namespace plat
