// A stand-in's program file: the line "MZ Windows 3.x program", then one key=value line for
// each key that `program` was given, with CR LF line ends.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace cli {

// One key=value word of `program`: a known key and a value of its kind.
std::string checkProgramKey(std::string_view keyValue);
// The whole set: every key valid, none given twice.
std::string checkProgramKeys(std::span<const std::string> keyValues);

std::string programFileText(std::span<const std::string> keyValues);

} // namespace cli
