// How a step that went wrong is told: on standard error, after the transcript written so far,
// with the script's name and line in front ("day1.dvs:12: expectation failed: ..."), both shown
// as plat::shownText shows a user's words (one line, control bytes escaped).
#pragma once

#include "session.h"

#include <ostream>
#include <string>
#include <string_view>

namespace cli {

// `where` is "SCRIPT:LINE", or empty at an interactive prompt.
void reportError(std::ostream& err, std::string_view where, std::string_view reason);
void reportOutcome(std::ostream& err, std::string_view where, const StepOutcome& outcome);

} // namespace cli
