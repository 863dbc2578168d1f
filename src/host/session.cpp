/*
 * Runs parsed lines against one machine. perform looks the command's name up in the action tables
 * and calls the function found with a context of references into the session, so a change an
 * action makes to the settings lasts for later steps. The machine's own lines reach the same
 * stream through the sink.
 */
#include "session.h"

#include <iostream>

#include "builtins.h"
#include "world.h"

#include <cassert>

namespace host {

namespace {

// The sink keeps a reference to out, so the stream must outlive the machine that holds the sink.
plat::TranscriptSink indentedInto(std::ostream& out)
{
    // The machine's warnings (a WIN.INI that cannot be read or written) are errors the user must
    // see even when the transcript goes elsewhere.
    return [&out](std::string_view line) {
        out << "  " << line << '\n';
        if (line.starts_with("warning: ")) std::cerr << "dorvalet: " << line << '\n';
    };
}

} // namespace

const Action* findAction(std::string_view name)
{
    for (std::span<const Action> actions : {worldAndSessionActions(), expectationActions()}) {
        for (const Action& action : actions) {
            if (action.name == name) return &action;
        }
    }
    return nullptr;
}

// machine_ is declared last because its construction reads world_ and settings_, which must be set
// by then.
Session::Session(std::filesystem::path world, plat::MachineSettings settings, std::ostream& out)
    : world_(std::move(world)), settings_(std::move(settings)), out_(out),
      machine_(drivesOf(world_), settings_, builtinPrograms(), indentedInto(out))
{
}

StepOutcome Session::perform(const ParsedLine& line)
{
    const Action* action = findAction(line.command->name);
    assert(action && "every command of the table has an action");
    SessionContext context{machine_, world_, settings_, out_};
    StepOutcome outcome = action->run(context, line.args);
    out_.flush();
    return outcome;
}

std::optional<plat::WindowView> Session::waitingBox() const
{
    std::optional<plat::WindowView> box = machine_.topBox();
    // A top box that does not wait for the user counts as no box.
    if (box && !box->waitsForUser) return std::nullopt;
    return box;
}

} // namespace host
