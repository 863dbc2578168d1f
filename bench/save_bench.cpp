// The end of a session with n windows on the desktop, Autosave on: Dorvalet's capture, its save
// of the session section and the durable write of WIN.INI. A stand-in that refuses to end stands
// below Dorvalet and is asked last, so the session goes on and the next iteration saves again.
//
// Windows asks every program, one after the other, and after the refusal tells each one that the
// session goes on: two hand-overs between tasks for every program. The windows are opened by
// programs of one window each, or of sixteen, to tell that cost from the save's own.
#include "bench_world.h"

#include <benchmark/benchmark.h>

namespace bench {

namespace {

uint16_t topWindow(const plat::Machine& machine)
{
    return machine.desktop().windows.front().handle;
}

void Save(benchmark::State& state)
{
    const int n = int(state.range(0));
    const int perProgram = int(state.range(1));
    World world;
    std::unique_ptr<plat::Machine> machine = world.machine();
    machine->profileWrite("Dorvalet", "Autosave", "1");
    machine->boot();
    machine->start(kRefuser);
    machine->start(kDorvalet);
    machine->wait(100); // its restore runs, with nothing to restore
    startWindows(*machine, n, perProgram);
    uint16_t top = topWindow(*machine);

    int nudge = 0;
    for (auto _ : state) {
        // The desktop changes a little before every save, so that every save changes WIN.INI.
        state.PauseTiming();
        machine->move(top, {nudge, 0, nudge + 320, 200});
        nudge = 1 - nudge;
        state.ResumeTiming();
        if (machine->endSession())
            fail("the session ended: the refusal did not hold");
    }
    std::string last = "Win" + std::to_string(std::min(n + 1, kMostWindows - 1));
    if (!machine->profileRead("Dorvalet", last))
        fail("the save did not write " + last);
}

} // namespace

BENCHMARK(Save)
    ->ArgNames({"windows", "per_program"})
    ->ArgsProduct({{1, 16, 64, 256}, {1}})
    ->ArgsProduct({{16, 64, 256}, {16}})
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

} // namespace bench
