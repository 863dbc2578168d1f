// The commands of the user's hand inside a program's window and in a box: the menu bar, a
// double click on an item, keys, typing into a box and its check boxes.
#include "session.h"

#include "arguments.h"
#include "window_names.h"

#include <array>

namespace host {

namespace {

using Args = std::span<const Word>;

// A false outcome hands its error text on as the step's message. The result is never Failed, the
// kind meant for expectations.
StepOutcome fromOutcome(const plat::Outcome& outcome)
{
    return outcome ? StepOutcome::done() : StepOutcome::error(outcome.error);
}

// Resolves the window name in args[0] and passes its handle to act. A non-empty text from
// findWindow ends the step as an error before act runs. The caller must supply at least one word.
template <typename Act> StepOutcome onWindow(SessionContext& context, Args args, Act act)
{
    uint16_t handle = 0;
    std::string error = findWindow(context.machine.desktop(), checkedWindowName(args[0]), handle);
    if (!error.empty()) return StepOutcome::error(error);
    return fromOutcome(act(handle));
}

StepOutcome chooseMenu(SessionContext& context, Args args)
{
    // Capturing by reference holds because onWindow calls act before it returns.
    return onWindow(context, args, [&](uint16_t handle) {
        return context.machine.chooseMenu(handle, args[1].text, args[2].text);
    });
}

StepOutcome openItem(SessionContext& context, Args args)
{
    return onWindow(context, args, [&](uint16_t handle) {
        return context.machine.openItem(handle, args[1].text);
    });
}

StepOutcome pressKey(SessionContext& context, Args args)
{
    return onWindow(context, args, [&](uint16_t handle) {
        return context.machine.pressKey(handle, args[1].text);
    });
}

StepOutcome typeText(SessionContext& context, Args args)
{
    // "type Name Smith" passes the label Name and the text Smith; "type Smith" leaves the label
    // unset, and back() is then the only word.
    std::optional<std::string_view> label;
    if (args.size() > 1) label = args[0].text;
    return fromOutcome(context.machine.typeText(label, args.back().text));
}

StepOutcome clickCheckBox(SessionContext& context, Args args)
{
    return fromOutcome(context.machine.clickCheckBox(args[0].text));
}

constexpr std::array<Action, 5> actions = {{
    {"choose", chooseMenu},
    {"open-item", openItem},
    {"key", pressKey},
    {"type", typeText},
    {"check", clickCheckBox},
}};

} // namespace

// The span refers to an array with static storage, so it stays valid after the return.
std::span<const Action> handActions()
{
    return actions;
}

} // namespace host
