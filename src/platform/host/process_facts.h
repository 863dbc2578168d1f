// What the host tells of a running process, read from /proc: the program it runs and its
// arguments, and the folder it works in.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

struct ProcessProgram {
    std::filesystem::path program;      // empty when the process cannot be read
    std::vector<std::string> arguments; // after the program's own name
};

// The program a process runs, under the name it was started by, and the arguments it was given.
// A "#!" script is the program, not its interpreter: the kernel starts such a file as its
// interpreter with the script's path among the arguments, and a person who started the script
// would start the script again.
ProcessProgram processProgram(int pid);

// Only the arguments of processProgram, read with fewer questions to /proc.
std::vector<std::string> processArguments(int pid);

// The same from what /proc gives: the process's executable, its argv, its working folder
// (against which a relative script path is read) and the PATH it was started with.
ProcessProgram programOf(const std::filesystem::path& executable,
                         const std::vector<std::string>& argv,
                         const std::filesystem::path& workingFolder, std::string_view searchPath);

// The program under the name it was started by: argv[0] (found on the search path when it is a
// bare name) where that names the very file the process runs, so that a link to it stays the
// link (gvim, not vim.gtk3 that it leads to; a Debian alternative's own name), which a program
// that looks at its name needs to be started by again; else the executable itself.
std::filesystem::path startedName(const std::filesystem::path& executable, const std::string& first,
                                  const std::filesystem::path& workingFolder,
                                  std::string_view searchPath);

// The folder the process works in. For a terminal (a process whose child runs on a pseudo
// terminal of its own), the folder of the program in that terminal's foreground, so that a
// terminal comes back where its shell was; nullopt when it cannot be read, or when the terminal
// runs several shells in different folders, none of which is known to be a window's own.
// With isTerminal, the question whether the process is a terminal is asked only while
// *isTerminal is true, and *isTerminal is set to the answer: a caller that keeps it asks once
// whether a program that is no terminal has become one.
std::optional<std::filesystem::path> processFolder(int pid, bool* isTerminal = nullptr);

} // namespace plat
