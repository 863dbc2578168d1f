// The host programs' part of the end of the session. Once every task has agreed, each host
// window is asked to close while Windows still runs, so that the display stays managed: a program
// that answers with a question of its own is waited for as long as it shows one, and one that the
// person keeps open keeps Windows running, as a refusal does (host_closing.h judges each program).
// Windows ends once every host program has gone.
#pragma once

#include "machine_state.h"

#include <string>

namespace plat {

// Asks every host window to close and every process the machine started to end; false when
// there is no display or nothing to wait for.
bool beginClosingHostPrograms(MachineState& m, EndSessionProcedure& procedure);

enum class HostClosing { Going, AllEnded, KeptOpen };
// On the display's thread, each round while they close, before the processes' signals are
// sent. keptBy names the program that the person kept open.
HostClosing judgeClosingHostPrograms(MachineState& m, EndSessionProcedure& procedure,
                                     std::string& keptBy);

} // namespace plat
