// Which host process a number names: the kernel gives a process number again once its process
// has gone, so a process is known by its number and the moment it started (the start time in
// /proc/PID/stat, in clock ticks since the host booted). Two starts with one number are two
// processes; a process that has ended, a zombie included, runs no more.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace plat {

struct HostProcessId {
    int pid = 0;
    uint64_t started = 0; // in clock ticks since the host booted
    bool operator==(const HostProcessId&) const = default;
};

// The process that has this number now; nullopt when none runs under it.
std::optional<HostProcessId> identifyHostProcess(int pid);

// The state letter and the start time of a line of /proc/PID/stat; nullopt when it is not one.
// The program's name comes in parentheses and may hold blanks and parentheses of its own, so the
// fields are counted from its last ")".
struct ProcessStat {
    char state = 0;
    int parent = 0; // the process that started it
    uint64_t started = 0;
};
std::optional<ProcessStat> parseProcessStat(std::string_view line);

// The parent of the process that has this number now; nullopt when none runs under it.
std::optional<int> hostParentOf(int pid);

} // namespace plat
