// Starting the session's helper programs (dbus-daemon and its tools): found on PATH, standard
// input and output on /dev/null, optionally one pipe given to the program as a numbered
// descriptor.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace xsession {

struct Spawned {
    pid_t pid = -1;
    int problem = 0; // errno of a start that failed
};

// `given` is dup2'ed to descriptor `as` in the child when both are >= 0; `errors` becomes its
// standard error when >= 0.
Spawned spawnHelper(const std::vector<std::string>& words, int given = -1, int as = -1,
                    int errors = -1);

// Waits up to `limit` for the child to end; its exit status, or nullopt when it still runs.
std::optional<int> waitChild(pid_t pid, std::chrono::milliseconds limit);

// SIGTERM, then SIGKILL after `grace`, and the child is reaped either way.
void stopChild(pid_t pid, std::chrono::milliseconds grace);

} // namespace xsession
