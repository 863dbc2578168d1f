#include "session.h"

#include <iostream>

#include "builtins.h"
#include "world.h"

#include <chrono>

namespace cli {

namespace {

plat::TranscriptSink indentedInto(std::ostream& out)
{
    // The machine's warnings (a WIN.INI that cannot be read or written) are errors the user must
    // see even when the transcript goes elsewhere.
    return [&out](std::string_view line) {
        out << "  " << line << '\n';
        if (line.starts_with("warning: ")) std::cerr << "dorvalet: " << line << '\n';
    };
}

// On a real screen the person may still be on the way: an awaited expectation is tried again
// while the screen takes input, until it holds or the time is up. On the simulated machine
// nothing else can happen, so it is tried once.
constexpr auto kAwaitLimit = std::chrono::seconds(20);
constexpr int kAwaitStepMs = 20;
// How often the end of a session on a display looks at the host programs that close.
constexpr int kClosingStepMs = 20;

StepOutcome awaitHolding(SessionContext& context, ActionFunction run, std::span<const Word> args,
                         StepOutcome outcome)
{
    if (!context.screen) return outcome;
    const auto deadline = std::chrono::steady_clock::now() + kAwaitLimit;
    while (outcome.kind == StepOutcome::Kind::Failed &&
           std::chrono::steady_clock::now() < deadline && !context.screen->interrupted()) {
        context.screen->pump(kAwaitStepMs);
        outcome = run(context, args);
    }
    if (outcome.kind == StepOutcome::Kind::Failed && context.screen->interrupted())
        return StepOutcome::error("the wait was cut short: the session is to end");
    return outcome;
}

} // namespace

Session::Session(std::filesystem::path world, plat::MachineSettings settings, std::ostream& out)
    : world_(std::move(world)), settings_(std::move(settings)), out_(out),
      machine_(drivesOf(world_), settings_, builtinPrograms(), indentedInto(out))
{
}

StepOutcome Session::perform(const ParsedLine& line)
{
    const ActionFunction run = line.command->run;
    SessionContext context{machine_, world_, settings_, out_, screen_};
    StepOutcome outcome = run(context, line.args);
    if (line.awaited) outcome = awaitHolding(context, run, line.args, outcome);
    if (screen_) screen_->pump(0);
    // A step that ended the session on a display (end-session, the answer to a question that
    // lets it end, Program Manager's Close) is over once the host programs have closed, or the
    // person kept one open: they may ask the person first.
    while (screen_ && machine_.closingHostPrograms() && !screen_->interrupted())
        screen_->pump(kClosingStepMs);
    out_.flush();
    return outcome;
}

std::optional<plat::WindowView> Session::waitingBox() const
{
    std::optional<plat::WindowView> box = machine_.topBox();
    if (box && !box->waitsForUser) return std::nullopt;
    return box;
}

} // namespace cli
