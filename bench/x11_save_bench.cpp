// The end of a session on a real X display, Autosave on: Dorvalet's capture of n windows, its save
// and the durable write of WIN.INI, as Save measures it, with the machine as the window manager of
// an Xvfb of the benchmark's own. X11SaveXlogo's windows are those of n real programs (xlogo),
// X11SaveStandIn's those of n stand-ins on the same display. The machine knows a real window as
// well as one of its own, so the capture asks the X server nothing, and the two cost the same.
//
// Between iterations, out of the timing, the top window moves by one pixel, so that every save
// changes WIN.INI, and the screen is brought up to date. The world is on a RAM disk where there is
// one: the durable write, the same for both, then costs little beside the capture, and the
// spells of a busy disk do not drown the difference.
#include "x11_screen.h"

#include <benchmark/benchmark.h>

namespace bench {

namespace {

// A booted session on the display, ready to end: from the bottom of the Z-order up the refuser,
// Dorvalet (Autosave on) and n windows, of real programs or of stand-ins.
std::unique_ptr<plat::Machine> desktopOnDisplay(const World& world, x11::LiveDisplay& display,
                                                bool real, int n)
{
    std::unique_ptr<plat::Machine> machine = world.machine(onDisplay);
    display.attach(*machine);
    machine->profileWrite("Dorvalet", "Autosave", "1");
    machine->boot();
    machine->start(kRefuser);
    machine->start(kDorvalet);
    machine->wait(100); // Dorvalet's restore runs, with nothing to restore
    if (real) {
        xlogoDesktopOf(n); // xlogo is there
        for (int i = 0; i < n; ++i)
            if (machine->start(kXlogo) < 32) fail(std::string("cannot start ") + kXlogo);
    } else {
        startWindows(*machine, n, 1);
    }
    settle(display);
    return machine;
}

int savedWindowsOf(plat::Machine& machine, std::string_view module)
{
    int saved = 0;
    for (const std::string& key : machine.profileKeys("Dorvalet"))
        if (std::optional<std::string> value = machine.profileRead("Dorvalet", key))
            if (key.starts_with("Win") && value->starts_with(module)) ++saved;
    return saved;
}

void endSessionsOnDisplay(benchmark::State& state, bool real)
{
    const int n = int(state.range(0));
    World world(memoryFolder());
    Xvfb server;
    std::unique_ptr<x11::LiveDisplay> display = openDisplay(server);
    std::unique_ptr<plat::Machine> machine = desktopOnDisplay(world, *display, real, n);
    const uint16_t top = machine->desktop().windows.front().handle;

    int nudge = 0;
    for (auto _ : state) {
        state.PauseTiming();
        machine->move(top, {nudge, 0, nudge + 160, 160});
        nudge = 1 - nudge;
        settle(*display);
        state.ResumeTiming();
        if (machine->endSession()) fail("the session ended: the refusal did not hold");
    }
    const char* module = real ? kXlogo : "C:\\BENCH\\W";
    if (const int saved = savedWindowsOf(*machine, module); saved != n)
        fail("the save holds " + std::to_string(saved) + " windows of " + std::to_string(n));
    if (real) endHostPrograms(*display, *machine);
    display->detach();
}

void X11SaveXlogo(benchmark::State& state)
{
    endSessionsOnDisplay(state, true);
}

void X11SaveStandIn(benchmark::State& state)
{
    endSessionsOnDisplay(state, false);
}

} // namespace

// A fixed count of iterations, so that the 64 programs are started once for each repetition.
BENCHMARK(X11SaveXlogo)
    ->ArgName("windows")
    ->Arg(64)
    ->Iterations(200)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(X11SaveStandIn)
    ->ArgName("windows")
    ->Arg(64)
    ->Iterations(200)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

} // namespace bench
