// The command line of a desktop entry's Exec key, taken apart into the program and its arguments.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// The words of an Exec value whose string escapes are already undone (unescapedValue). Words are
// separated by blanks; a word in double quotes keeps its blanks, and inside the quotes a backslash
// makes the next ", `, $ or \ plain. Field codes (%f, %U, %i, ...) are dropped, since the group's
// items open no files, and %% is a percent sign; a word made only of field codes goes with them.
// nullopt for a broken command line: none at all, an unterminated quote, or a '%' that begins no
// field code.
std::optional<std::vector<std::string>> execWords(std::string_view exec);

} // namespace plat
