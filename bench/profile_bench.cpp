// The profile calls on WIN.INI of 1 KB and of 64 KB: one GetProfileString, one WriteProfileString
// of a key of the session section; and the floor of every durable write, one atomic replacement
// of a file as large as the WIN.INI that a save of 256 windows leaves.
#include "bench_world.h"

#include <benchmark/benchmark.h>
#include <windows.h>

namespace bench {

namespace {

// A WIN.INI of about `bytes`: the [windows] section, sections of other programs, and last the
// session section of a save of 16 windows.
std::string profileOfSize(std::size_t bytes)
{
    std::string session = "[Dorvalet]\r\nAutosave=1\r\nAutoload=0\r\n";
    std::vector<RecordedWindow> desktop = desktopOf(16);
    for (std::size_t i = 0; i < desktop.size(); ++i)
        session += "Win" + std::to_string(i) + "=" + windowValue(desktop[i]) + "\r\n";
    std::string text = "[windows]\r\nload=\r\nrun=\r\n";
    for (int section = 0; text.size() + session.size() < bytes; ++section) {
        text += "[Program" + std::to_string(section) + "]\r\n";
        for (int key = 0; key < 16 && text.size() + session.size() < bytes; ++key)
            text += "Setting" + std::to_string(key) + "=a value of that program\r\n";
    }
    return text + session;
}

struct ProfileWorld {
    World world;
    std::unique_ptr<plat::Machine> machine = world.machine();
    std::size_t bytes = 0;

    explicit ProfileWorld(std::size_t size)
    {
        std::string text = profileOfSize(size);
        bytes = text.size();
        if (plat::Outcome written = machine->writeFile("C:\\WINDOWS\\WIN.INI", text); !written)
            fail(written.error);
        machine->boot();
    }
};

// The calls are made on the operator's thread while the machine is idle, as a task makes them
// in its turn: between two hand-overs, so that nothing is made durable in between.
void ProfileRead(benchmark::State& state)
{
    ProfileWorld profile(std::size_t(state.range(0)) * 1024);
    char buffer[256];
    for (auto _ : state) {
        int count = GetProfileString("Dorvalet", "Win7", NULL, buffer, sizeof buffer);
        benchmark::DoNotOptimize(count);
    }
    if (GetProfileString("Dorvalet", "Win7", NULL, buffer, sizeof buffer) == 0)
        fail("the key read is missing");
    state.counters["bytes"] = double(profile.bytes);
}

// Two values in turn, so that every call changes the file; the changes are made durable, out
// of the timing, every so many calls, as a yield would.
void ProfileWrite(benchmark::State& state)
{
    ProfileWorld profile(std::size_t(state.range(0)) * 1024);
    const char* values[2] = {"C:\\BENCH\\W007.EXE 1 56 42 376 242",
                             "C:\\BENCH\\W007.EXE 1 57 42 377 242"};
    int calls = 0;
    for (auto _ : state) {
        WriteProfileString("Dorvalet", "Win7", values[calls & 1]);
        if (++calls % 1024 == 0) {
            state.PauseTiming();
            profile.machine->wait(0);
            state.ResumeTiming();
        }
    }
    state.counters["bytes"] = double(profile.bytes);
}

// WIN.INI as the save of the Save benchmark of 256 windows leaves it.
std::string winIniOfSave256()
{
    World world;
    std::unique_ptr<plat::Machine> machine = desktopToEnd(world, kDorvalet, kMostWindows, 16);
    std::string text;
    if (machine->endSession()) fail("the session ended: the refusal did not hold");
    if (plat::Outcome read = machine->profileText(text); !read) fail(read.error);
    return text;
}

// Written beside WIN.INI, on the same file system.
void DurableReplace(benchmark::State& state)
{
    World world;
    std::string bytes = winIniOfSave256();
    std::filesystem::path file = world.winIni();
    for (auto _ : state) durableReplace(file, bytes);
    state.counters["bytes"] = double(bytes.size());
}

} // namespace

BENCHMARK(ProfileRead)->ArgName("kib")->Arg(1)->Arg(64)->UseRealTime();
BENCHMARK(ProfileWrite)->ArgName("kib")->Arg(1)->Arg(64)->UseRealTime();
BENCHMARK(DurableReplace)->UseRealTime()->Unit(benchmark::kMicrosecond);

} // namespace bench
