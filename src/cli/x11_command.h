// `dorvalet x11`: Windows on a real X display, the machine its window manager; and
// `dorvalet x11 end`, which asks the machine on a display to end the session.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace cli {

struct X11Options {
    bool end = false;                   // `dorvalet x11 end`
    std::optional<std::string> display; // ":1"; else a server of the machine's own
    bool session = false; // --session: the display DISPLAY names, as its own X session
    std::optional<std::filesystem::path> world; // the shell's world when not given
    int width = 640;                            // of a server the machine starts
    int height = 480;
    std::vector<std::string> scripts;
};

int runX11(const X11Options& options);

} // namespace cli
