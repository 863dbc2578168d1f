// The names of DOS paths: a path split into its names and joined again, by the rules of a name.
#pragma once

#include "dos_name_rules.h"

#include <string>
#include <string_view>
#include <vector>

namespace plat {

// Splits text at its separators onto parts: names are upper-cased, repeated separators collapse,
// "." is dropped and ".." takes the last part off. False for a bad name or a ".." above the root.
bool appendDosParts(std::string_view text, std::vector<std::string>& parts);

std::string joinDosParts(const std::vector<std::string>& parts, std::size_t count);

} // namespace plat
