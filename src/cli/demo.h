// `dorvalet demo`: the built-in round trip of one desktop, from one Windows session to the next.
#pragma once

#include <filesystem>
#include <optional>

namespace cli {

struct DemoOptions {
    std::optional<std::filesystem::path> keep; // where the world and the pictures are left
};

int runDemo(const DemoOptions& options);

} // namespace cli
