// The end of the session as the tasks see it: the question passed from window to window, and
// ExitWindows. It reaches every module (the tasks, the windows, the host programs), so it works
// on the whole machine.
#pragma once

#include "task.h"

namespace plat {

struct MachineState;

// Starts the end of the session: every task's top-level windows, top-most first, are to be asked.
// caller, when a task asked for it, is answered with FALSE if a task refuses.
void beginEndSession(MachineState& m, SentMessagePtr caller);

// Goes on with an end of the session as far as the answers so far allow, short of ending it:
// takes the last window's answer and asks the next window, or, after a refusal, tells those that
// agreed that the session goes on. True when it gave a task something to do. Any thread that
// holds the lock may call it, so that the tasks pass the question on without the operator.
bool continueEndSession(MachineState& m);

// The end of the session is called off: those that agreed hear that the session goes on.
void endSessionGoesOn(MachineState& m);

} // namespace plat
