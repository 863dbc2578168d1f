// The processes a session left running: every process of this user whose environment carries
// the session's mark, wherever it went (a daemon that forked away, a service its bus started).
// The mark is inherited, so nothing outside the session has it unless it put it there itself.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace xsession {

// Whether the environment block of a process (NAME=VALUE entries, each ended by a NUL) holds
// exactly `entry`.
bool environmentHolds(std::string_view block, std::string_view entry);

// The processes of this user, other than this one, whose environment holds `entry`.
std::vector<pid_t> processesMarked(std::string_view entry);

struct LeftoverEnd {
    int terminated = 0; // ended by SIGTERM within the grace
    int killed = 0;     // still there after it, ended by SIGKILL
};

// SIGTERM to every process marked with `entry`, then SIGKILL to those still there after `grace`.
// Each process is held by a pidfd from the moment it is found, so that a number given anew to
// another process is never signalled.
LeftoverEnd endProcessesMarked(std::string_view entry, std::chrono::milliseconds grace);

} // namespace xsession
