// The restore on a real X display (an Xvfb of each benchmark's own): the machine is the window
// manager there, so every window it restores becomes an X window, made, placed, mapped and
// painted, and the time runs until the server has done all of it.
//
// X11Restore is Restore's restore of n stand-in windows, with the machine on the display.
// X11RestoreXlogo restores n real programs, xlogo: each WinExec starts the process and returns
// once its window asks to be mapped. Its floor, X11RestoreXlogoFloor, starts the same programs
// from a window manager of a few lines without the machine (PlainManager), one after the other
// as WinExec must, and places and maps their windows where they were recorded.
//
// Every iteration boots a fresh session on the display, out of the timing, and ends the real
// programs it started, out of the timing too.
#include "x11_floor.h"
#include "x11_screen.h"

#include <benchmark/benchmark.h>

namespace bench {

namespace {

// The session of one iteration, on the display and booted, its screen settled.
std::unique_ptr<plat::Machine> bootOnDisplay(const World& world, x11::LiveDisplay& display)
{
    std::unique_ptr<plat::Machine> machine = world.machine(onDisplay);
    display.attach(*machine); // the windows of the session before go from the screen
    machine->boot();
    settle(display);
    return machine;
}

void restoreOnDisplay(plat::Machine& machine, x11::LiveDisplay& display)
{
    machine.start(kDorvalet);
    machine.wait(50); // the restore timer falls due
    settle(display);
}

void checkShown(const plat::Machine& machine, std::string_view module, int n)
{
    const int shown = shownWindowsOf(machine, module);
    if (shown != n)
        fail("the restore showed " + std::to_string(shown) + " windows of " + std::to_string(n));
}

// Restores of the recorded desktop, each on a fresh session on the display, timed from
// Dorvalet's start until the server has done all it was asked; host programs end after each.
void measureRestores(benchmark::State& state, const std::vector<RecordedWindow>& desktop,
                     const char* module)
{
    World world;
    recordSession(*world.machine(), desktop);
    Xvfb server;
    std::unique_ptr<x11::LiveDisplay> display = openDisplay(server);
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<plat::Machine> machine = bootOnDisplay(world, *display);
        state.ResumeTiming();
        restoreOnDisplay(*machine, *display);
        state.PauseTiming();
        checkShown(*machine, module, int(desktop.size()));
        endHostPrograms(*display, *machine);
        display->detach();
        machine.reset();
        state.ResumeTiming();
    }
}

void X11Restore(benchmark::State& state)
{
    measureRestores(state, desktopOf(int(state.range(0))), "C:\\BENCH\\W");
}

void X11RestoreXlogo(benchmark::State& state)
{
    measureRestores(state, xlogoDesktopOf(int(state.range(0))), kXlogo);
}

void X11RestoreXlogoFloor(benchmark::State& state)
{
    const int n = int(state.range(0));
    const std::vector<RecordedWindow> plan = xlogoDesktopOf(n);
    Xvfb server;
    PlainManager manager(server.displayName());
    for (auto _ : state) {
        manager.restore(kXlogoFile, plan);
        state.PauseTiming();
        if (manager.mapped() != n)
            fail("the floor mapped " + std::to_string(manager.mapped()) + " windows of " +
                 std::to_string(n));
        manager.endPrograms();
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(X11Restore)
    ->ArgName("windows")
    ->Arg(16)
    ->Arg(64)
    ->Arg(256)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);
// A real program takes tens of milliseconds to start: a few iterations are plenty.
BENCHMARK(X11RestoreXlogo)
    ->ArgName("programs")
    ->Arg(32)
    ->Iterations(3)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(X11RestoreXlogoFloor)
    ->ArgName("programs")
    ->Arg(32)
    ->Iterations(3)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace bench
