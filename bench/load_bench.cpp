// Dorvalet's loading of a session section of n windows: the start-up list, the two settings and
// every window key read back and parsed into the window table. LOADER runs LoadSession in a task
// of its own and times it there, so the start of the task is not counted.
#include "bench_programs.h"
#include "bench_world.h"

#include <benchmark/benchmark.h>

namespace bench {

namespace {

void Load(benchmark::State& state)
{
    const int n = int(state.range(0));
    World world;
    std::unique_ptr<plat::Machine> machine = world.machine();
    std::vector<RecordedWindow> desktop = desktopOf(n);
    for (std::size_t i = 0; i < desktop.size(); ++i)
        machine->profileWrite("Dorvalet", "Win" + std::to_string(i), windowValue(desktop[i]));
    machine->boot();
    for (auto _ : state) {
        if (machine->start(kLoader) < 32) fail("cannot start the loader");
        LoadMeasure measure = lastLoad();
        if (measure.kept != n)
            fail("the load kept " + std::to_string(measure.kept) + " windows of " +
                 std::to_string(n));
        state.SetIterationTime(std::chrono::duration<double>(measure.elapsed).count());
    }
}

} // namespace

BENCHMARK(Load)->ArgName("windows")->Arg(1)->Arg(16)->Arg(64)->Arg(256)->UseManualTime()->Unit(
    benchmark::kMicrosecond);

} // namespace bench
