// `dorvalet run`: session scripts, each line checked before any runs, then run in order on
// one machine.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace host {

struct RunOptions {
    std::optional<std::filesystem::path> world; // a fresh temporary world when not given
    std::vector<std::string> scripts;
};

int runScripts(const RunOptions& options);

} // namespace host
