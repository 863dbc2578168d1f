// A long session of short programs started outside the machine, as from a terminal on the
// display: each shows one window, ends, and its window goes. The machine keeps neither their
// tasks nor their memory: after N programs no task of theirs runs, and the resident memory is
// what it was after the first hundred. 16,000 programs are more than the machine has handles, so
// a task left behind would fill its handle table.
#include "bench_world.h"

#include "host_identity.h"

#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

namespace bench {

namespace {

constexpr const char* kProgram = "/usr/bin/env";
constexpr const char* kModule = "Z:\\USR\\BIN\\ENV";

long residentKib()
{
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

// One program: a process of its own that runs while its window is on the desktop.
void runOutsideProgram(plat::Machine& machine, uint32_t client)
{
    int release[2];
    if (::pipe(release) != 0) fail("cannot make a pipe");
    const pid_t pid = ::fork();
    if (pid < 0) fail("cannot fork");
    if (pid == 0) {
        char byte;
        ::close(release[1]);
        (void)!::read(release[0], &byte, 1);
        ::_exit(0);
    }
    ::close(release[0]);
    plat::HostWindowInfo window;
    window.client = client;
    window.pid = pid;
    if (std::optional<plat::HostProcessId> process = plat::identifyHostProcess(pid))
        window.pidStarted = process->started;
    window.executable = kProgram;
    window.title = "outside";
    window.clientWidth = 200;
    window.clientHeight = 100;
    if (!machine.adoptHostWindow(window))
        fail("program " + std::to_string(client) + "'s window was not taken in");
    ::close(release[1]);
    ::waitpid(pid, nullptr, 0);
    machine.hostWindowGone(client);
}

void OutsidePrograms(benchmark::State& state)
{
    const int n = int(state.range(0));
    World world;
    std::unique_ptr<plat::Machine> machine =
        world.machine([](plat::MachineSettings& settings) { settings.hostDriveZ = true; });
    machine->boot();
    uint32_t client = 0;
    for (int i = 0; i < 100; ++i) runOutsideProgram(*machine, ++client);
    const long before = residentKib();
    for (auto _ : state)
        for (int i = 0; i < n; ++i) runOutsideProgram(*machine, ++client);
    const plat::ModuleRecord record = machine->module(kModule);
    if (record.started != int(client)) fail("a program was not counted as started");
    state.counters["tasks_left"] = record.running;
    state.counters["rss_mib"] = double(residentKib()) / 1024.0;
    state.counters["rss_growth_kib"] = double(residentKib() - before);
}

} // namespace

BENCHMARK(OutsidePrograms)
    ->ArgName("programs")
    ->Arg(1000)
    ->Arg(16000)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace bench
