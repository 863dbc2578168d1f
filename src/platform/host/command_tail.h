// A host program's arguments as a Windows command tail, and back.
//
// Windows programs get their arguments as one line of text, the command tail, which the C
// start-up code splits by fixed rules: blanks (space, tab) separate arguments; double quotes
// group blanks into one; inside quotes two double quotes stand for one; a run of backslashes is
// taken as it stands unless a double quote follows it, where each pair of backslashes gives one
// and an odd one left over makes the quote a plain character. A host program has an argv of
// UTF-8 strings instead, so the machine joins argv into a tail by the same rules, in
// Windows-1252, and WinExec splits a tail into argv by them, so that the round trip gives back
// the same argv byte for byte.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// The tail that splits back into arguments (UTF-8), in Windows-1252; nullopt when one of them
// cannot be written: a byte that is not UTF-8, a character Windows-1252 lacks, or a control
// character other than the tab (a line break would end the line the tail is kept on).
std::optional<std::string> joinCommandTail(const std::vector<std::string>& arguments);

// The arguments (UTF-8) of a tail in Windows-1252.
std::vector<std::string> splitCommandTail(std::string_view tail);

} // namespace plat
