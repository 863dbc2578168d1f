// The peak memory of `dorvalet run` on the round trip of a desktop of 256 windows
// (roundtrip-256.dvs): the command runs as a child process, and its largest resident set is
// what the system counted for it.
#include "bench_world.h"

#include <benchmark/benchmark.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

extern char** environ;

namespace bench {

namespace {

// Runs `dorvalet run SCRIPT`, its transcript thrown away; the child's peak resident set in KiB.
long peakOfRoundTrip()
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    char run[] = "run";
    char command[] = DORVALET_COMMAND;
    char script[] = ROUNDTRIP_SCRIPT;
    char* arguments[] = {command, run, script, nullptr};
    pid_t child = 0;
    int error = posix_spawn(&child, command, &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        fail(std::string("cannot start ") + command + ": " + std::strerror(error));
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child)
        fail(std::string("waiting for the round trip failed: ") + std::strerror(errno));
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        fail(std::string("the round trip ") + script + " did not pass");
    return usage.ru_maxrss;
}

void RoundTripMemory(benchmark::State& state)
{
    long peak = 0;
    for (auto _ : state)
        peak = peakOfRoundTrip();
    state.counters["peak_rss_mib"] = double(peak) / 1024.0;
}

} // namespace

BENCHMARK(RoundTripMemory)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace bench
