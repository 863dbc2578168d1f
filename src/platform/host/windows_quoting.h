// Arguments joined into one Windows command line, quoted so that the C runtime of a Windows
// program (and the host side of WinExec, splitCommandTail) splits the line into the same arguments
// again. The one quoting of the machine: the command lines of the host's applications and the
// command tails read off host processes (joinCommandTail) both go through it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace plat {

// The argument as it stands when it holds no blank, tab or double quote and is not empty; else in
// double quotes, a quote inside as \", and the backslashes just before a quote (or before the
// closing one) doubled. Other backslashes stay single, as DOS paths want.
std::string quotedWindowsArgument(std::string_view argument);

// The arguments, each quoted so, joined by single blanks.
std::string windowsCommandLine(const std::vector<std::string>& arguments);

} // namespace plat
