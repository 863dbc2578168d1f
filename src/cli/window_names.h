// Which windows of the desktop a WINDOW name means. A module names its top-most top-level
// window, a caption the top-most window with exactly that caption, a handle its own window.
#pragma once

#include "arguments.h"

#include "views.h"

#include <cstdint>
#include <string>
#include <vector>

namespace cli {

// The one window an action is done to; the reason when the desktop has none of that name.
std::string findWindow(const plat::DesktopView& desktop, const WindowName& name, uint16_t& handle);

// Every top-level window the name matches, top-most first: all the windows of a module, all
// those with the caption, or the handle's one.
std::vector<const plat::WindowView*> windowsNamed(const plat::DesktopView& desktop,
                                                  const WindowName& name);

std::string noWindowText(const WindowName& name); // "no window of C:\APPS\EDIT.EXE"

} // namespace cli
