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

// The steps from `first` up to `end` run `times` times over, one pass after another: the lines
// between `repeat N` and `end-repeat`, such as the same day of a story lived N times. A repeat
// holds no other.
struct Repeat {
    Place place; // of its `repeat` line
    std::size_t first = 0;
    std::size_t end = 0;
    int times = 0;
};

struct Script {
    std::vector<Step> steps;
    std::vector<LineError> errors; // in line order
    std::vector<Repeat> repeats;   // in step order, none overlapping another
};

// Lines end in LF or CR LF; blank lines and comments are no steps, nor are the lines that begin
// and end a repeat.
Script parseScript(std::string_view source, std::string_view text);

// The reason when the file cannot be read.
std::string readScript(const std::filesystem::path& file, Script& script);

} // namespace cli
