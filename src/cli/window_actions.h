// Shared by the commands that act on the machine: an operator outcome as a step's, a rectangle
// of four words, and the window that a command's first word names.
#pragma once

#include "session.h"

#include "arguments.h"
#include "window_names.h"

#include <span>

namespace cli {

inline StepOutcome fromOutcome(const plat::Outcome& outcome)
{
    return outcome ? StepOutcome::done() : StepOutcome::error(outcome.error);
}

// The rectangle L T R B whose left stands at args[first], checked already.
inline plat::Rect rectAt(std::span<const Word> args, std::size_t first)
{
    auto at = [&](std::size_t i) { return static_cast<int>(checkedInteger(args[first + i].text)); };
    return plat::Rect{at(0), at(1), at(2), at(3)};
}

// Finds the window the first argument names, then does `act` to it.
template <typename Act>
StepOutcome onWindow(SessionContext& context, std::span<const Word> args, Act act)
{
    uint16_t handle = 0;
    std::string error = findWindow(context.machine.desktop(), checkedWindowName(args[0]), handle);
    if (!error.empty()) return StepOutcome::error(error);
    return fromOutcome(act(handle));
}

} // namespace cli
