// How the operator sees the desktop: one line a top-level window, top-most first, as
// `0x0A2C C:\APPS\EDIT.EXE "Edit" normal visible 10 10 410 310`. Failure messages show what
// they found in the same words.
#pragma once

#include "arguments.h"

#include "views.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

std::string handleText(uint16_t handle);   // "0x0A2C"
std::string quoted(std::string_view text); // in double quotes, a quote inside written twice
std::string rectText(const plat::Rect& rect);
std::string_view showStateName(plat::ShowState state);

// The state an expectation sees: a window that is not visible is hidden, whatever its show state.
WindowState stateOf(const plat::WindowView& window);

std::string windowLine(const plat::WindowView& window);
std::vector<std::string> desktopLines(const plat::DesktopView& desktop);

} // namespace cli
