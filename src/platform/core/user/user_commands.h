// What the person may do to a window: the commands its caption's buttons and its system menu
// offer. The operator's minimize, maximize and restore are judged by it, whoever asks for them
// (a script, a click, or another client of a real display), so that no one can do to a window
// what its own caption and menu do not let the person do.
#pragma once

#include "window.h"

#include <windows.h>

#include <string>

namespace plat {

// Whether the window, in the state it is in, offers the system command (SC_MINIMIZE,
// SC_MAXIMIZE, SC_RESTORE): through a button of its caption while it has one on the screen (an
// icon has none), or through an item of its system menu that is not grayed. Opening an icon
// (SC_RESTORE) is always offered, as a double click on it is: the window's WM_QUERYOPEN decides.
bool windowOffers(const Window& window, UINT command);

// Why the operator may not give the window that command; "" when it may. A command that would
// change nothing (minimizing an icon) is let through: the window stays as it is. Other commands
// (Close) are left to the window to answer.
std::string refusalOf(const Window& window, UINT command);

} // namespace plat
