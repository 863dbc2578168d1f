// A session script read whole and checked before anything of it runs: each line becomes a
// step, or a reason why it cannot be one, with the place it stands.
#pragma once

#include "grammar.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

struct Place {
    std::string source; // the script's name as the user gave it
    int line = 0;
};
std::string placeText(const Place& place); // "day1.dvs:12"

struct Step {
    Place place;
    std::string text; // the line as written, without its comment and surrounding blanks
    ParsedLine parsed;
};

struct LineError {
    Place place;
    std::string reason;
};

struct Script {
    std::vector<Step> steps;
    std::vector<LineError> errors;
};

// Lines end in LF or CR LF; blank lines and comments are no steps.
Script parseScript(std::string_view source, std::string_view text);

// The reason when the file cannot be read.
std::string readScript(const std::filesystem::path& file, Script& script);

} // namespace cli
