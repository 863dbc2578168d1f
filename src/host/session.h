// One Windows session on one world, driven step by step: the machine, the world's settings
// and the transcript the steps write. A step is done, or an expectation failed, or it could
// not be done; the session goes on after either, and the caller decides whether to.
#pragma once

#include "grammar.h"

#include "machine.h"

#include <filesystem>
#include <optional>
#include <ostream>
#include <span>
#include <string>

namespace host {

struct StepOutcome {
    enum class Kind { Done, Failed, Error };
    Kind kind = Kind::Done;
    std::string message; // "expected X, found Y" for a failed expectation

    static StepOutcome done() { return {}; }
    static StepOutcome failed(std::string message) { return {Kind::Failed, std::move(message)}; }
    static StepOutcome error(std::string message) { return {Kind::Error, std::move(message)}; }
};

// What an action works on.
struct SessionContext {
    plat::Machine& machine;
    const std::filesystem::path& world;
    plat::MachineSettings& settings; // as world.ini holds them
    std::ostream& out;               // the transcript
};

using ActionFunction = StepOutcome (*)(SessionContext& context, std::span<const Word> args);

struct Action {
    std::string_view name; // as in the command table
    ActionFunction run;
};

std::span<const Action> worldAndSessionActions();
std::span<const Action> expectationActions();
const Action* findAction(std::string_view name); // nullptr for a name without one

class Session {
  public:
    // The transcript goes to `out`: the machine's lines, and what the looking commands show.
    Session(std::filesystem::path world, plat::MachineSettings settings, std::ostream& out);

    StepOutcome perform(const ParsedLine& line);
    std::optional<plat::WindowView> waitingBox() const;
    const plat::Machine& machine() const { return machine_; }

  private:
    std::filesystem::path world_;
    plat::MachineSettings settings_;
    std::ostream& out_;
    plat::Machine machine_;
};

} // namespace host
