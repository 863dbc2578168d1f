// What the host tells of a running process, read from /proc: the program it runs and its
// arguments, and the folder it works in.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace plat {

struct ProcessProgram {
    std::filesystem::path program;      // empty when the process cannot be read
    std::vector<std::string> arguments; // after the program's own name
};

// The program a process runs and the arguments it was given. A "#!" script is the program, not
// its interpreter: the kernel starts such a file as its interpreter with the script's path among
// the arguments, and a person who started the script would start the script again.
ProcessProgram processProgram(int pid);

// Only the arguments of processProgram, read with fewer questions to /proc.
std::vector<std::string> processArguments(int pid);

// The same from what /proc gives: the process's executable, its argv and its working folder
// (against which a relative script path is read).
ProcessProgram programOf(const std::filesystem::path& executable,
                         const std::vector<std::string>& argv,
                         const std::filesystem::path& workingFolder);

// The folder the process works in. For a terminal (a process whose child runs on a pseudo
// terminal of its own), the folder of the program in that terminal's foreground, so that a
// terminal comes back where its shell was; nullopt when it cannot be read.
// With isTerminal, the question whether the process is a terminal is asked only while
// *isTerminal is true, and *isTerminal is set to the answer: a caller that keeps it asks once
// whether a program that is no terminal has become one.
std::optional<std::filesystem::path> processFolder(int pid, bool* isTerminal = nullptr);

} // namespace plat
