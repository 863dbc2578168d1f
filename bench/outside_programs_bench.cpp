// A long session of short programs started outside the machine, as from a terminal on the
// display: each shows one window, ends, and its window goes. The machine keeps neither their
// tasks nor their memory: after N programs no task of theirs runs, and the resident memory is
// what it was after the first hundred. 16,000 programs are more than the machine has handles, so
// a task left behind would fill its handle table.
#include "bench_world.h"

#include "host_process.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <fstream>

namespace bench {

namespace {

constexpr const char* kProgram = "/usr/bin/sleep";
constexpr const char* kModule = "Z:\\USR\\BIN\\SLEEP";

long residentKib()
{
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

// One program: a real process of its own, which runs while its window is on the desktop, and
// ends (as a person closes it) before its window goes.
void runOutsideProgram(plat::Machine& machine, uint32_t client)
{
    plat::HostLaunch launch;
    launch.program = kProgram;
    launch.arguments = {"3600"};
    launch.workingDirectory = "/";
    plat::HostStart started = plat::startHostProcess(launch);
    if (!started.process) fail("cannot start " + std::string(kProgram) + ": " + started.error);
    plat::HostWindowInfo window;
    window.client = client;
    window.pid = started.process->pid();
    window.executable = kProgram;
    window.title = "outside";
    window.clientWidth = 200;
    window.clientHeight = 100;
    if (!machine.adoptHostWindow(window))
        fail("program " + std::to_string(client) + "'s window was not taken in");
    started.process->terminate();
    started.process->wait();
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
    ->Arg(4000)
    ->Arg(16000)
    ->Iterations(1)
    // A figure of memory and tasks, not of speed: once is enough, whatever the command line asks.
    ->Repetitions(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace bench
