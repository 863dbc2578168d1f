// The exit status of the dorvalet command.
#pragma once

namespace cli {

constexpr int kExitHeld = 0;    // every expectation held
constexpr int kExitFailed = 1;  // an expectation failed, or a step could not be done
constexpr int kExitBadCall = 2; // a bad call, a bad script line, a world that cannot be used

} // namespace cli
