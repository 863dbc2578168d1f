/*
 * Starts helpers with posix_spawnp and polls waitpid for their end. The child gets this process's
 * environment as it stands at the call. A pid is valid for stopChild until a wait has reaped it.
 */
#include "spawn.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

extern char** environ;

namespace xsession {

Spawned spawnHelper(const std::vector<std::string>& words, int given, int as, int errors)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    if (errors >= 0)
        posix_spawn_file_actions_adddup2(&actions, errors, 2);
    else
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    if (given >= 0 && as >= 0) posix_spawn_file_actions_adddup2(&actions, given, as);
    // Comes last, since the file actions run in order and `given` must be copied before it is
    // closed. With `as` 3 it closes from 4 up; without `as`, from 3.
    posix_spawn_file_actions_addclosefrom_np(&actions, as >= 3 ? as + 1 : 3);

    std::vector<char*> argv;
    for (const std::string& word : words) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    Spawned spawned;
    // posix_spawnp returns the error number instead of setting errno.
    spawned.problem = posix_spawnp(&spawned.pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned.problem != 0) spawned.pid = -1;
    return spawned;
}

std::optional<int> waitChild(pid_t pid, std::chrono::milliseconds limit)
{
    using Clock = std::chrono::steady_clock;
    const auto end = Clock::now() + limit;
    for (;;) {
        int status = 0;
        const pid_t result = ::waitpid(pid, &status, WNOHANG);
        // An end by signal is folded in as a shell does: SIGTERM, 15, gives 143.
        if (result == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        if (result < 0 && errno != EINTR) return -1; // not our child, or reaped already
        if (Clock::now() >= end) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

void stopChild(pid_t pid, std::chrono::milliseconds grace)
{
    if (pid <= 0) return;
    ::kill(pid, SIGTERM);
    // Any value means nothing is left to reap, -1 included, so no SIGKILL follows.
    if (waitChild(pid, grace)) return;
    ::kill(pid, SIGKILL);
    waitChild(pid, std::chrono::milliseconds(2000));
}

} // namespace xsession
