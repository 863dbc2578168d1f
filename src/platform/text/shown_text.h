// Text as a report shows it: the machine's warnings (a WIN.INI write refused) and the command's
// errors name what a user gave in one form, whatever bytes it holds.
#pragma once

#include <string>
#include <string_view>

namespace plat {

// On one line and readable: a tab, a CR and an LF become \t, \r and \n, every other control byte
// and DEL a backslash, x and two hex digits (\x07); the backslashes of DOS paths and every other
// byte stay as they are.
std::string shownText(std::string_view text);

} // namespace plat
