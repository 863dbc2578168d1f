// The end of a session with n windows on the desktop, Autosave on: Dorvalet's capture, its save
// of the session section and the durable write of WIN.INI. A stand-in that refuses to end stands
// below Dorvalet and is asked last, so the session goes on and the next iteration saves again.
//
// Windows asks every program, one after the other, and after the refusal tells each one that the
// session goes on: two hand-overs between tasks for every program, which EndSession measures on
// its own. The windows are opened by programs of one window each, or of sixteen.
//
// On the target's desktop the save's floor is measured beside it: before every end of the
// session, out of the timing, one durable replacement of a file of the bytes of WIN.INI, in its
// folder (the counter floor_us, per iteration). On a busy machine the disk's speed moves by half
// from one second to the next; a save and a floor measured in the same iterations move together, so
// that their ratio holds still where the ratio to a floor measured at another moment does not.
// EndSession makes the same write beside it, so that the questions are measured after the same wait
// on the disk.
#include "bench_world.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace bench {

namespace {

// The desktop of the save's target: 256 windows of 16 programs.
constexpr int kTargetWindows = 256;
constexpr int kTargetPerProgram = 16;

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

    // The floor beside is measured on the target's desktop only. Its bytes are those of WIN.INI
    // as the first end of the session leaves it, out of the timing.
    const bool withFloor = n == kTargetWindows && state.range(1) == kTargetPerProgram;
    std::string bytes;
    if (withFloor) {
        if (machine->endSession()) fail("the session ended: the refusal did not hold");
        if (plat::Outcome read = machine->profileText(bytes); !read) fail(read.error);
    }
    std::filesystem::path floorFile = world.winIni().parent_path() / "FLOOR.INI";
    std::chrono::steady_clock::duration floorTime{};

    int nudge = 0;
    for (auto _ : state) {
        state.PauseTiming();
        machine->move(top, {nudge, 0, nudge + 320, 200});
        nudge = 1 - nudge;
        if (withFloor) {
            auto start = std::chrono::steady_clock::now();
            durableReplace(floorFile, bytes);
            floorTime += std::chrono::steady_clock::now() - start;
        }
        state.ResumeTiming();
        if (machine->endSession()) fail("the session ended: the refusal did not hold");
    }
    if (withFloor && state.iterations() > 0)
        state.counters["floor_us"] = std::chrono::duration<double, std::micro>(floorTime).count() /
                                     double(state.iterations());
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

benchmark::internal::Benchmark* named(benchmark::internal::Benchmark* benchmark)
{
    return benchmark->ArgNames({"windows", "per_program"})
        ->UseRealTime()
        ->Unit(benchmark::kMicrosecond);
}

void desktops(benchmark::internal::Benchmark* benchmark)
{
    named(benchmark->ArgsProduct({{1, 16, 64, 256}, {1}})->ArgsProduct({{16, 64}, {16}}));
}

// The desktop of the save's target. Its figures are medians of fifteen repetitions, whatever the
// command line asks for, shuffled among the other benchmarks' repetitions.
void targetDesktop(benchmark::internal::Benchmark* benchmark)
{
    named(benchmark->Args({kTargetWindows, kTargetPerProgram}))->Repetitions(15);
}

} // namespace

BENCHMARK(Save)->Apply(desktops);
BENCHMARK(Save)->Apply(targetDesktop);
BENCHMARK(EndSession)->Apply(desktops);
BENCHMARK(EndSession)->Apply(targetDesktop);

} // namespace bench
