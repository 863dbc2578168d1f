// What a host program is given when WinExec starts it: its arguments, from WinExec's command
// line, and the folder it starts in, from the DOS current directory.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

struct HostCommandLine {
    std::string path; // the program's DOS path
    std::vector<std::string> arguments;
};

// The path is the command line up to its first blank (space or tab): DOS paths hold none, and a
// command line that begins with a blank has an empty path, as every WinExec here reads it. The
// rest, the command tail, is split into arguments by Windows' rules (command_tail.h), from
// Windows-1252 into UTF-8; DOS paths among them are not turned into host paths.
HostCommandLine splitHostCommandLine(std::string_view commandLine);

// The folder a host program starts in: the host folder of the DOS current directory when that
// lies on Z: (the disk's currentHostFolder), else the user's home.
std::filesystem::path hostWorkingDirectory(const std::optional<std::filesystem::path>& currentOnZ);

// The user's home: $HOME, else the home of the user's entry in the password database, else "/".
// A value that is not an absolute path counts as none.
std::filesystem::path userHomeFolder();
std::filesystem::path chooseHomeFolder(const char* homeVariable, const char* passwordEntryHome);

} // namespace plat
