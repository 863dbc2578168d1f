// The dorvalet command line: `demo`, `run`, `shell`, `init`, `--help` and `--version`, read
// with getopt_long.
#pragma once

#include "demo.h"
#include "run_scripts.h"
#include "shell.h"
#include "x11_command.h"

#include <filesystem>
#include <span>
#include <string>

namespace cli {

struct CommandLine {
    enum class Command { Help, Version, Demo, Run, Shell, Init, X11 };
    Command command = Command::Help;
    DemoOptions demo;
    RunOptions run;
    ShellOptions shell;
    X11Options x11;
    std::filesystem::path initFolder;
};

// `args` is argv, the program's name first. The reason when the call is bad.
std::string parseCommandLine(std::span<char* const> args, CommandLine& line);

std::string helpText();
std::string versionText();

// Runs the command that argv names (in run_command.cpp); its exit status.
int runCommandLine(int argc, char** argv);

} // namespace cli
