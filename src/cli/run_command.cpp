/*
 * Parses the command line and hands the matching part of the result to the command chosen, whose
 * return value is passed back to the caller. Help, version and init are dealt with here.
 */
#include "command_line.h"

#include "exit_codes.h"
#include "reporting.h"
#include "shown_text.h"
#include "world.h"

#include <iostream>

namespace cli {

namespace {

using Command = CommandLine::Command;

int initWorld(const std::filesystem::path& folder)
{
    if (std::string error = createWorld(folder); !error.empty()) {
        reportError(std::cerr, "dorvalet init", error);
        return kExitBadCall;
    }
    return kExitHeld;
}

} // namespace

int runCommandLine(int argc, char** argv)
{
    CommandLine line;
    std::span<char* const> args(argv, static_cast<std::size_t>(argc));
    // Nothing runs unless the whole line parses; a bad one is told on standard error and gives
    // kExitBadCall.
    if (std::string error = parseCommandLine(args, line); !error.empty()) {
        std::cerr << "dorvalet: " << plat::shownText(error) << "\nTry 'dorvalet --help'.\n";
        return kExitBadCall;
    }
    switch (line.command) {
    case Command::Help: std::cout << helpText(); return kExitHeld;
    case Command::Version: std::cout << versionText(); return kExitHeld;
    case Command::Demo: return runDemo(line.demo);
    case Command::Run: return runScripts(line.run);
    case Command::Shell: return runShell(line.shell);
    case Command::Init: return initWorld(line.initFolder);
    case Command::X11: return runX11(line.x11);
    }
    // Reached only if command holds a value outside the cases above.
    return kExitBadCall;
}

} // namespace cli
