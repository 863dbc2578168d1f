// How a step that went wrong is told: on standard error, after the transcript written so far,
// with the script's name and line in front ("day1.dvs:12: expectation failed: ...").
#pragma once

#include "session.h"

#include <ostream>
#include <string>
#include <string_view>

namespace host {

// Text as an error shows it: on one line and readable whatever bytes a user's word holds. A tab,
// a CR and an LF become \t, \r and \n, every other control byte and DEL a backslash, x and two
// hex digits (\x07); the backslashes of DOS paths and every other byte stay as they are. Every
// message that the command prints on standard error goes through it.
std::string shownText(std::string_view text);

// `where` is "SCRIPT:LINE", or empty at an interactive prompt.
void reportError(std::ostream& err, std::string_view where, std::string_view reason);
void reportOutcome(std::ostream& err, std::string_view where, const StepOutcome& outcome);

} // namespace host
