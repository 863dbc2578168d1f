// What each command of the script language does once its arguments are checked: one step on
// the session's machine. The command table (grammar.cpp) names each beside its syntax.
#pragma once

#include "session.h"

#include "window_actions.h"

#include <span>

namespace cli {

// The world, the session and the user's hand on the desktop and inside windows.
namespace act {

using Args = std::span<const Word>;

// the world (actions.cpp)
StepOutcome writeProgram(SessionContext& context, Args args);
StepOutcome writeTextFile(SessionContext& context, Args args); // hand_actions.cpp
StepOutcome removeFile(SessionContext& context, Args args);
StepOutcome writeProfile(SessionContext& context, Args args);
StepOutcome deleteProfile(SessionContext& context, Args args);
StepOutcome changeSetting(SessionContext& context, Args args);

// the session (actions.cpp)
StepOutcome boot(SessionContext& context, Args args);
StepOutcome startProgram(SessionContext& context, Args args);
StepOutcome startProgramIn(SessionContext& context, Args args);
StepOutcome endSession(SessionContext& context, Args args);
StepOutcome answerBox(SessionContext& context, Args args);
StepOutcome openMenu(SessionContext& context, Args args);
StepOutcome moveWindow(SessionContext& context, Args args);
// What the machine's `act` does to the window the first argument names: open its icon,
// minimize, maximize, restore, activate, close.
template <plat::Outcome (plat::Machine::*act)(uint16_t)>
StepOutcome onTheWindow(SessionContext& context, Args args)
{
    return onWindow(context, args, [&](uint16_t handle) { return (context.machine.*act)(handle); });
}
StepOutcome waitTime(SessionContext& context, Args args);
StepOutcome listDesktop(SessionContext& context, Args args);
StepOutcome printProfile(SessionContext& context, Args args);
StepOutcome drawPicture(SessionContext& context, Args args);

// the hand inside a program's window and in a box (hand_actions.cpp)
StepOutcome chooseMenu(SessionContext& context, Args args);
StepOutcome openItem(SessionContext& context, Args args);
StepOutcome click(SessionContext& context, Args args);
StepOutcome doubleClick(SessionContext& context, Args args);
StepOutcome openTaskList(SessionContext& context, Args args);
StepOutcome selectLine(SessionContext& context, Args args);
StepOutcome pressKey(SessionContext& context, Args args);
StepOutcome typeText(SessionContext& context, Args args);
StepOutcome clickCheckBox(SessionContext& context, Args args);

} // namespace act

// The expectations: each reads what the machine shows and judges it (expect_actions.cpp).
namespace expect {

using Args = std::span<const Word>;

StepOutcome box(SessionContext& context, Args args);
StepOutcome noBox(SessionContext& context, Args args);
StepOutcome window(SessionContext& context, Args args);
StepOutcome windows(SessionContext& context, Args args);
StepOutcome order(SessionContext& context, Args args);
StepOutcome profile(SessionContext& context, Args args);
StepOutcome noProfile(SessionContext& context, Args args);
StepOutcome keys(SessionContext& context, Args args);
StepOutcome cursor(SessionContext& context, Args args);
StepOutcome checkedItem(SessionContext& context, Args args);
StepOutcome uncheckedItem(SessionContext& context, Args args);
StepOutcome child(SessionContext& context, Args args);    // hand_actions.cpp
StepOutcome fileLine(SessionContext& context, Args args); // hand_actions.cpp
StepOutcome running(SessionContext& context, Args args);
StepOutcome exitCode(SessionContext& context, Args args);
StepOutcome started(SessionContext& context, Args args);
StepOutcome directory(SessionContext& context, Args args);
StepOutcome startedIn(SessionContext& context, Args args);

} // namespace expect

} // namespace cli
