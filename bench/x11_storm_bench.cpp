// Storms of a careless client on a real X display (an Xvfb of each benchmark's own), with the
// machine as the window manager: what a burst of n events costs, and how long a new window then
// waits before it is framed. Each should grow with n, not with its square.
//
// X11MapFlood maps n windows at once, X11DestroyFlood destroys n framed windows at once,
// X11TitleStorm changes a framed window's title n times, and X11ConfigureStorm asks n sizes, in
// turn, of 50 framed windows. After the burst the client maps one window more, the probe: the
// time runs from the first request of the burst until the probe is framed, and the counter
// probe_ms is the probe's own wait, from its map to its frame.
//
// The client is a second connection of the benchmark's process, so its windows belong to one
// program started from outside the machine. Each storm falls on the stand-in shell and on
// Program Manager showing the applications of the benchmark's own, with their icons. Every
// iteration boots a fresh session on the display, out of the timing, and the client's windows go at
// the end of it, out of the timing too.
#include "x11_client.h"
#include "x11_desktop.h"
#include "x11_screen.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

namespace bench {

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kConfiguredWindows = 50;

// What a storm does before the probe, given the windows framed for it beforehand.
using Storm = void (*)(OutsideClient&, const std::vector<xcb_window_t>&, int n);

void mapFlood(OutsideClient& client, const std::vector<xcb_window_t>&, int n)
{
    for (int i = 0; i < n; ++i) client.map("Flood " + std::to_string(i));
}

void titleStorm(OutsideClient& client, const std::vector<xcb_window_t>& framed, int n)
{
    for (int i = 0; i < n; ++i) client.setTitle(framed.front(), "Title " + std::to_string(i));
}

void configureStorm(OutsideClient& client, const std::vector<xcb_window_t>& framed, int n)
{
    for (int i = 0; i < n; ++i)
        client.resize(framed[std::size_t(i) % framed.size()], 100 + i % 200, 60 + i % 100);
}

void destroyFlood(OutsideClient& client, const std::vector<xcb_window_t>& framed, int)
{
    for (xcb_window_t window : framed) client.destroy(window);
}

// The desktop a storm falls on: the stand-in shell, or Program Manager with the applications.
enum class Desktop { StandIn, Applications };

// framedBefore < 0: as many as the storm is long.
void measureStorm(benchmark::State& state, int framedBefore, Storm storm, Desktop desktop)
{
    const int n = int(state.range(0));
    if (framedBefore < 0) framedBefore = n;
    const bool applications = desktop == Desktop::Applications;
    World world(std::filesystem::temp_directory_path(),
                applications ? Shell::ProgramManager : Shell::StandIn);
    ApplicationsFolder folder(applications ? kDesktopApplications : 0);
    Xvfb server;
    std::unique_ptr<x11::LiveDisplay> display = openDisplay(server);
    double probeMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<plat::Machine> machine =
            applications ? desktopMachine(world, folder) : world.machine(onDisplay);
        display->attach(*machine);
        machine->boot();
        settle(*display);
        OutsideClient client(server.displayName());
        std::vector<xcb_window_t> framed;
        for (int i = 0; i < framedBefore; ++i) framed.push_back(client.map("Framed"));
        client.flush();
        for (xcb_window_t window : framed) pumpUntilFramed(*display, client, window);
        state.ResumeTiming();
        storm(client, framed, n);
        const auto probed = Clock::now();
        const xcb_window_t probe = client.map("Probe");
        client.flush();
        pumpUntilFramed(*display, client, probe);
        probeMs += std::chrono::duration<double, std::milli>(Clock::now() - probed).count();
        state.PauseTiming();
        client.destroyAll();
        untilNoHostWindow(*display, *machine);
        display->detach();
        machine.reset();
        state.ResumeTiming();
    }
    state.counters["probe_ms"] = benchmark::Counter(probeMs, benchmark::Counter::kAvgIterations);
    state.SetComplexityN(n);
}

void X11MapFlood(benchmark::State& state, Desktop desktop)
{
    measureStorm(state, 0, mapFlood, desktop);
}

void X11DestroyFlood(benchmark::State& state, Desktop desktop)
{
    measureStorm(state, -1, destroyFlood, desktop);
}

void X11TitleStorm(benchmark::State& state, Desktop desktop)
{
    measureStorm(state, 1, titleStorm, desktop);
}

void X11ConfigureStorm(benchmark::State& state, Desktop desktop)
{
    measureStorm(state, kConfiguredWindows, configureStorm, desktop);
}

// Four sizes of storm, each twice the one before, so that the growth shows; a storm is long
// enough that two iterations are plenty.
void stormSizes(benchmark::internal::Benchmark* storm, int smallest)
{
    for (int n = smallest; n <= 8 * smallest; n *= 2) storm->Arg(n);
    storm->Iterations(2)->Complexity(benchmark::oN)->UseRealTime()->Unit(benchmark::kMillisecond);
}

} // namespace

// Each storm on the stand-in shell, and on the desktop people get: Program Manager showing the
// applications with their icons.
#define STORM_ON_BOTH(storm, argName, smallest)                                                    \
    BENCHMARK_CAPTURE(storm, standin, Desktop::StandIn)->ArgName(argName)->Apply([](auto* b) {     \
        stormSizes(b, smallest);                                                                   \
    });                                                                                            \
    BENCHMARK_CAPTURE(storm, applications, Desktop::Applications)                                  \
        ->ArgName(argName)                                                                         \
        ->Apply([](auto* b) { stormSizes(b, smallest); })

STORM_ON_BOTH(X11MapFlood, "windows", 250);
STORM_ON_BOTH(X11DestroyFlood, "windows", 250);
STORM_ON_BOTH(X11TitleStorm, "titles", 2500);
STORM_ON_BOTH(X11ConfigureStorm, "requests", 2500);

} // namespace bench
