// The end of a session with n windows on the desktop, Autosave on: Dorvalet's capture, its save
// of the session section and the durable write of WIN.INI. A stand-in that refuses to end stands
// below Dorvalet and is asked last, so the session goes on and the next iteration saves again.
//
// Windows asks every program, one after the other, and after the refusal tells each one that the
// session goes on: two hand-overs between tasks for every program, which EndSession measures on
// its own. The windows are opened by programs of one window each, or of sixteen.
#include "bench_world.h"
#include "steady.h"

#include <benchmark/benchmark.h>

namespace bench {

namespace {

uint16_t topWindow(const plat::Machine& machine)
{
    return machine.desktop().windows.front().handle;
}

// Ends the session again and again, each time after a small change of the desktop, so that
// every save changes WIN.INI.
void endSessions(benchmark::State& state, const char* second)
{
    const int n = int(state.range(0));
    World world;
    std::unique_ptr<plat::Machine> machine = desktopToEnd(world, second, n, int(state.range(1)));
    uint16_t top = topWindow(*machine);

    int nudge = 0;
    for (auto _ : state) {
        state.PauseTiming();
        machine->move(top, {nudge, 0, nudge + 320, 200});
        nudge = 1 - nudge;
        state.ResumeTiming();
        if (machine->endSession()) fail("the session ended: the refusal did not hold");
    }
    std::string last = "Win" + std::to_string(std::min(n + 1, kMostWindows - 1));
    if ((second == kDorvalet) != machine->profileRead("Dorvalet", last).has_value())
        fail("the section holds the wrong windows: " + last + " is or is not there");
}

void Save(benchmark::State& state)
{
    endSessions(state, kDorvalet);
}

// The same end of a session with a stand-in of one window in Dorvalet's place: what Windows'
// questions cost without the save, to be taken off the figure of the save.
void EndSession(benchmark::State& state)
{
    endSessions(state, kStandIn);
}

void named(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgNames({"windows", "per_program"})->UseRealTime()->Unit(benchmark::kMicrosecond);
}

void desktops(benchmark::internal::Benchmark* benchmark)
{
    named(benchmark->ArgsProduct({{1, 16, 64, 256}, {1}})->ArgsProduct({{16, 64}, {16}}));
}

// The desktop of the save's target, measured steadily.
void targetDesktop(benchmark::internal::Benchmark* benchmark)
{
    named(benchmark->Args({256, 16}));
    steady(benchmark);
}

} // namespace

BENCHMARK(Save)->Apply(desktops);
BENCHMARK(Save)->Apply(targetDesktop);
BENCHMARK(EndSession)->Apply(desktops);
BENCHMARK(EndSession)->Apply(targetDesktop);

} // namespace bench
