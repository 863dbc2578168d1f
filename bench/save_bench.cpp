// The end of a session with n windows on the desktop, Autosave on: Dorvalet's capture, its save
// of the session section and the durable write of WIN.INI. A stand-in that refuses to end stands
// below Dorvalet and is asked last, so the session goes on and the next iteration saves again.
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
    World world;
    std::unique_ptr<plat::Machine> machine = world.machine();
    machine->profileWrite("Dorvalet", "Autosave", "1");
    machine->boot();
    machine->start(kRefuser);
    machine->start(kDorvalet);
    machine->wait(100); // its restore runs, with nothing to restore
    for (const RecordedWindow& window : desktopOf(n))
        if (machine->start(window.modulePath) < 32) fail("cannot start " + window.modulePath);

    int nudge = 0;
    for (auto _ : state) {
        // The desktop changes a little before every save, so that every save writes WIN.INI.
        state.PauseTiming();
        machine->move(topWindow(*machine), {nudge, 0, nudge + 320, 200});
        nudge = 1 - nudge;
        state.ResumeTiming();
        if (machine->endSession()) fail("the session ended: the refusal did not hold");
    }
    std::optional<std::string> last = machine->profileRead("Dorvalet", "Win0");
    if (!last) fail("the save wrote no window key");
    state.counters["windows"] = n;
}

} // namespace

BENCHMARK(Save)->Arg(1)->Arg(16)->Arg(64)->Arg(256)->UseRealTime()->Unit(benchmark::kMicrosecond);

} // namespace bench
