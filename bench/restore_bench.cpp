// The restore of n recorded windows: Dorvalet starts, its restore timer falls due, and it loads
// the session section, starts every program hidden, finds each one's window, and moves and shows
// them all. Its floor is the same launches and placements made by FLOOR, without Dorvalet. Every
// iteration boots a fresh session; the boot and the end of the session are not timed.
#include "bench_programs.h"
#include "bench_world.h"

#include <benchmark/benchmark.h>

namespace bench {

namespace {

void checkRestored(const plat::Machine& machine, int n)
{
    int shown = 0;
    for (const plat::WindowView& window : machine.desktop().windows)
        if (window.visible && window.module.starts_with("C:\\BENCH\\W")) ++shown;
    if (shown != n)
        fail("the restore showed " + std::to_string(shown) + " windows of " + std::to_string(n));
}

// Runs `restore` on a freshly booted session every iteration, and times only that.
template <typename Restore>
void timeRestores(benchmark::State& state, const World& world, int n, Restore restore)
{
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<plat::Machine> machine = world.machine();
        machine->boot();
        state.ResumeTiming();
        restore(*machine);
        state.PauseTiming();
        checkRestored(*machine, n);
        machine.reset();
        state.ResumeTiming();
    }
}

void Restore(benchmark::State& state)
{
    const int n = int(state.range(0));
    World world;
    recordSession(*world.machine(), desktopOf(n));
    timeRestores(state, world, n, [](plat::Machine& machine) {
        machine.start(kDorvalet);
        machine.wait(50); // the restore timer falls due
    });
}

void RestoreFloor(benchmark::State& state)
{
    const int n = int(state.range(0));
    World world;
    setFloorPlan(desktopOf(n));
    timeRestores(state, world, n, [](plat::Machine& machine) { machine.start(kFloor); });
}

void desktops(benchmark::internal::Benchmark* benchmark)
{
    for (int n : {1, 16, 64, 256}) benchmark->Arg(n);
    benchmark->ArgName("windows")->UseRealTime()->Unit(benchmark::kMicrosecond);
}

} // namespace

BENCHMARK(Restore)->Apply(desktops);
BENCHMARK(RestoreFloor)->Apply(desktops);

} // namespace bench
