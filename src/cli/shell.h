// `dorvalet shell`: the script commands typed at a prompt, on a world that lasts.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace cli {

struct ShellOptions {
    std::optional<std::filesystem::path> world; // the shell's own world when not given
};

int runShell(const ShellOptions& options);

// The help that `help` prints: every command with its syntax.
std::vector<std::string> shellHelpLines();

} // namespace cli
