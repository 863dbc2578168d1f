// Program Manager's group of the host's applications at boot, from 10,000 desktop entries (far
// more than any desktop holds): the desktop on the display, its group made, within 1 s, and the
// machine's peak resident memory meanwhile within 32 MiB. Every entry is read, within its bound,
// and none of their icons is found, so that what is measured is the reading of the entries and
// the making of the group.
#include "x11_desktop.h"
#include "x11_screen.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

namespace bench {

namespace {

constexpr int kEntries = 10000;

// The peak resident memory of this process since the last reset, in KiB (VmHWM).
long peakResidentKiB()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:")) return std::stol(line.substr(6));
    return -1;
}

// The peak is counted from here on (clear_refs 5 resets it to what is resident now).
void resetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

void X11ManyApplications(benchmark::State& state)
{
    const ApplicationsFolder applications(kEntries, ApplicationsFolder::Icons::Unfound);
    long peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        World world{std::filesystem::temp_directory_path(), Shell::ProgramManager};
        Xvfb server;
        std::unique_ptr<x11::LiveDisplay> display = openDisplay(server);
        std::unique_ptr<plat::Machine> machine = desktopMachine(world, applications);
        display->attach(*machine);
        resetPeak();
        state.ResumeTiming();
        machine->boot();
        settle(*display);
        state.PauseTiming();
        peak = std::max(peak, peakResidentKiB());
        display->detach();
        machine.reset();
        state.ResumeTiming();
    }
    state.counters["peak_rss_mib"] = double(peak) / 1024.0;
}

} // namespace

BENCHMARK(X11ManyApplications)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace bench
