// `dorvalet run`: session scripts, each line checked before any runs, then run in order on
// one machine.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace cli {

struct RunOptions {
    std::optional<std::filesystem::path> world; // a fresh temporary world when not given
    std::vector<std::string> scripts;
};

int runScripts(const RunOptions& options);

class Session;
struct Script;
// Reads and checks every script, telling each bad line on standard error; false when one was bad.
bool readAllScripts(const std::vector<std::string>& files, std::vector<Script>& scripts);
// Runs the steps in order, each echoed to the transcript; stops at the first that fails. The
// exit status; `keepGoing` is asked before each step, and a false answer stops the run there.
int runSteps(Session& session, const std::vector<Script>& scripts,
             const std::function<bool()>& keepGoing = {});

} // namespace cli
