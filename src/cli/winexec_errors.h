// What the transcript says of a start that failed: WinExec's result below 32, with the text
// of Windows' error table for it.
#pragma once

#include <string>

namespace cli {

// "WinExec gives 2 (File not found)"; empty for a result of 32 or more, which is no error.
std::string startFailureText(unsigned result);

} // namespace cli
