/*
 * Splits a command line into program path and arguments, and picks the folder a host program
 * starts in. userHomeFolder gathers the candidates and leaves the choice to chooseHomeFolder.
 */
#include "host_command.h"

#include "command_tail.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace plat {

namespace {

constexpr std::string_view kBlanks = " \t";

bool isAbsolute(const char* path)
{
    return path && path[0] == '/';
}

} // namespace

HostCommandLine splitHostCommandLine(std::string_view commandLine)
{
    HostCommandLine split;
    std::size_t end = commandLine.find_first_of(kBlanks);
    // Without a blank, end is npos, substr takes the whole line and there are no arguments.
    split.path = std::string(commandLine.substr(0, end));
    if (end != std::string_view::npos) split.arguments = splitCommandTail(commandLine.substr(end));
    return split;
}

std::filesystem::path hostWorkingDirectory(const std::optional<std::filesystem::path>& currentOnZ)
{
    return currentOnZ ? *currentOnZ : userHomeFolder();
}

std::filesystem::path chooseHomeFolder(const char* homeVariable, const char* passwordEntryHome)
{
    if (isAbsolute(homeVariable)) return homeVariable;
    if (isAbsolute(passwordEntryHome)) return passwordEntryHome;
    return "/";
}

std::filesystem::path userHomeFolder()
{
    struct passwd entry {};
    struct passwd* found = nullptr;
    char buffer[16384];
    // A user without an entry gives 0 with found null. The entry's strings lie in buffer, which
    // must outlive the use of pw_dir.
    if (::getpwuid_r(::getuid(), &entry, buffer, sizeof buffer, &found) != 0) found = nullptr;
    return chooseHomeFolder(std::getenv("HOME"), found ? found->pw_dir : nullptr);
}

} // namespace plat
