// One Windows session on one world, driven step by step: the machine, the world's settings
// and the transcript the steps write. A step is done, or an expectation failed, or it could
// not be done; the session goes on after either, and the caller decides whether to.
#pragma once

#include "grammar.h"

#include "machine.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <span>
#include <string>

namespace cli {

struct StepOutcome {
    enum class Kind { Done, Failed, Error };
    Kind kind = Kind::Done;
    std::string message; // "expected X, found Y" for a failed expectation

    static StepOutcome done() { return {}; }
    static StepOutcome failed(std::string message) { return {Kind::Failed, std::move(message)}; }
    static StepOutcome error(std::string message) { return {Kind::Error, std::move(message)}; }
};

// A real screen the session runs on (`dorvalet x11`): time is the real clock there, and the
// person's input comes in while the session waits.
struct LiveScreen {
    // Lets real time pass: ms milliseconds, or with nullopt until no timer is left (at most
    // 60000 ms); stops early when a box waits for the user.
    std::function<void(std::optional<uint32_t> ms)> wait;
    // Takes the person's input and the clock for at most ms milliseconds.
    std::function<void(int ms)> pump;
    // The screen as a PNG file; the reason when it cannot be written.
    std::function<std::string(const std::filesystem::path& file)> savePicture;
    // True once the session is to stop waiting: the screen went, or its end was asked for.
    std::function<bool()> interrupted;
};

// What an action works on.
struct SessionContext {
    plat::Machine& machine;
    const std::filesystem::path& world;
    plat::MachineSettings& settings; // as world.ini holds them
    std::ostream& out;               // the transcript
    LiveScreen* screen = nullptr;    // none on the simulated machine
};

class Session {
  public:
    // The transcript goes to `out`: the machine's lines, and what the looking commands show.
    Session(std::filesystem::path world, plat::MachineSettings settings, std::ostream& out);

    StepOutcome perform(const ParsedLine& line);
    // From then on the session runs on a real screen (nullptr: the simulated one again).
    void setScreen(LiveScreen* screen) { screen_ = screen; }
    plat::Machine& machine() { return machine_; }
    std::optional<plat::WindowView> waitingBox() const;
    const plat::Machine& machine() const { return machine_; }

  private:
    std::filesystem::path world_;
    plat::MachineSettings settings_;
    std::ostream& out_;
    plat::Machine machine_;
    LiveScreen* screen_ = nullptr;
};

} // namespace cli
