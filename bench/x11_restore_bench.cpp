// The restore on a real X display (an Xvfb of each benchmark's own): the machine is the window
// manager there, so every window it restores becomes an X window, made, placed, mapped and
// painted, and the time runs until the server has done all of it.
//
// X11Restore is Restore's restore of n stand-in windows, with the machine on the display.
// X11RestoreXlogo restores n real programs, xlogo: WinExec starts each process and returns at
// once, and the restore takes each window as it comes. Its floors, from a window manager of a few
// lines without the machine (PlainManager): X11RestoreXlogoFloor starts the programs one after
// the other, each once the window of the one before asked to be mapped, and then places and maps
// all their windows where they were recorded; X11RestoreXlogoAllAtOnce starts them all at once
// and places and maps each window as it asks.
// X11RestoreSlow restores n programs that each take 1.5 s before their first window (a script
// that sleeps, then runs xlogo): the restore of 8 is held to that of 1.
// X11RestoreToolkits restores 8 real programs of different toolkits (FLTK, GTK 3 and 4, Xt,
// Xaw, Qt 5, Tk, a terminal); X11RestoreToolkitsAllAtOnce is its floor, all started at once.
//
// The restores of real programs run from the first program's start (the machine's transcript
// says when) until the server has mapped every recorded window, as the floors run from their
// first start. Every iteration boots a fresh session on the display, out of the timing, and ends
// the real programs it started, out of the timing too.
#include "x11_floor.h"
#include "x11_screen.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <fstream>
#include <optional>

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

using Clock = std::chrono::steady_clock;

// The recorded windows' programs on drive Z:, with the host file of each.
struct HostDesktop {
    std::vector<RecordedWindow> windows;
    std::vector<std::filesystem::path> programs; // one for each window
};

// Until the machine shows n windows of host programs, at most 30 seconds.
void awaitShownHostWindows(x11::LiveDisplay& display, const plat::Machine& machine, int n)
{
    const auto deadline = Clock::now() + std::chrono::seconds(30);
    while (shownHostWindows(machine) < n) {
        if (Clock::now() > deadline)
            fail("the restore showed " + std::to_string(shownHostWindows(machine)) +
                 " windows of " + std::to_string(n));
        display.pump(1);
    }
    display.waitForServer();
}

// Restores of the recorded desktop of host programs, each on a fresh session on the display,
// timed from the first program's start until the server has mapped every window.
void measureHostRestores(benchmark::State& state, const HostDesktop& desktop)
{
    World world;
    recordSession(*world.machine(), desktop.windows);
    Xvfb server;
    const int n = int(desktop.windows.size());
    for (auto _ : state) {
        // A display of the iteration's own, which sees every client of it from its first window:
        // one that went on from the iteration before would not have followed the ends of the
        // programs it ended while no machine was attached.
        std::unique_ptr<x11::LiveDisplay> display = openDisplay(server);
        std::optional<Clock::time_point> firstStart;
        std::unique_ptr<plat::Machine> machine =
            world.machine(onDisplay, [&firstStart](std::string_view line) {
                if (!firstStart && line.starts_with("started ") &&
                    line.find(" on the host") != std::string_view::npos)
                    firstStart = Clock::now();
            });
        display->attach(*machine);
        machine->boot();
        settle(*display);
        machine->start(kDorvalet);
        awaitShownHostWindows(*display, *machine, n);
        const auto shown = Clock::now();
        if (!firstStart) fail("the restore started no host program");
        state.SetIterationTime(std::chrono::duration<double>(shown - *firstStart).count());
        endHostPrograms(*display, *machine);
        display->detach();
        machine.reset();
    }
}

void measureFloorAllAtOnce(benchmark::State& state, const HostDesktop& desktop)
{
    Xvfb server;
    PlainManager manager(server.displayName());
    const int n = int(desktop.windows.size());
    for (auto _ : state) {
        const auto started = Clock::now();
        manager.restoreAllAtOnce(desktop.programs, desktop.windows);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - started).count());
        if (manager.mapped() != n)
            fail("the floor mapped " + std::to_string(manager.mapped()) + " windows of " +
                 std::to_string(n));
        manager.endPrograms();
    }
}

HostDesktop xlogoHostDesktop(int n)
{
    return {xlogoDesktopOf(n), std::vector<std::filesystem::path>(std::size_t(n), kXlogoFile)};
}

// A host file of the benchmark's own that lives as long as the benchmark, executable.
class HostScript {
  public:
    HostScript(const std::string& name, const std::string& text) : path_(folder_.path() / name)
    {
        std::ofstream(path_) << text;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all);
    }
    const std::filesystem::path& path() const { return path_; }
    // Its name on drive Z:, as the machine gives it.
    std::string dosPath() const
    {
        std::string name = "Z:" + path_.string();
        for (char& c : name) c = c == '/' ? '\\' : char(std::toupper((unsigned char)c));
        return name;
    }

  private:
    TemporaryFolder folder_;
    std::filesystem::path path_;
};

void X11RestoreSlow(benchmark::State& state)
{
    const int n = int(state.range(0));
    const HostScript slow("slow", "#!/bin/sh\nsleep 1.5\nexec " + std::string(kXlogoFile) + "\n");
    HostDesktop desktop = xlogoHostDesktop(n);
    for (RecordedWindow& window : desktop.windows) window.modulePath = slow.dosPath();
    measureHostRestores(state, desktop);
}

// Eight real programs of different toolkits, each a window of its own on the screen, in a home
// of the benchmark's own, so that no setting of the machine's user changes what they show.
HostDesktop toolkitsDesktop(const HostScript& tk)
{
    const std::vector<std::filesystem::path> programs = {"/usr/bin/dillo",
                                                         "/usr/bin/mousepad",
                                                         "/usr/bin/xterm",
                                                         "/usr/bin/featherpad",
                                                         "/usr/bin/gnome-calculator",
                                                         tk.path(),
                                                         "/usr/bin/xcalc",
                                                         "/usr/bin/xeyes"};
    HostDesktop desktop;
    for (std::size_t i = 0; i < programs.size(); ++i) {
        if (access(programs[i].c_str(), X_OK) != 0)
            fail(programs[i].string() + " is not there: scripts/setup installs it");
        std::string name = "Z:" + programs[i].string();
        for (char& c : name) c = c == '/' ? '\\' : char(std::toupper((unsigned char)c));
        const int left = 40 * int(i);
        const int top = 30 * int(i);
        desktop.windows.push_back({name, SW_SHOWNORMAL, {left, top, left + 300, top + 200}});
        desktop.programs.push_back(programs[i]);
    }
    return desktop;
}

class OwnHome {
  public:
    OwnHome() : before_(getenv("HOME") ? getenv("HOME") : "")
    {
        setenv("HOME", folder_.path().c_str(), 1);
        // Without a session bus the toolkits' accessibility bridge would wait for one.
        setenv("NO_AT_BRIDGE", "1", 1);
    }
    ~OwnHome() { setenv("HOME", before_.c_str(), 1); }

  private:
    TemporaryFolder folder_;
    std::string before_;
};

const char* const kTkScript = "#!/usr/bin/wish\nwm title . Tk\nlabel .l -text Tk\npack .l\n";

void X11RestoreToolkits(benchmark::State& state)
{
    const OwnHome home;
    const HostScript tk("tkapp", kTkScript);
    measureHostRestores(state, toolkitsDesktop(tk));
}

void X11RestoreToolkitsAllAtOnce(benchmark::State& state)
{
    const OwnHome home;
    const HostScript tk("tkapp", kTkScript);
    measureFloorAllAtOnce(state, toolkitsDesktop(tk));
}

void X11RestoreXlogoAllAtOnce(benchmark::State& state)
{
    measureFloorAllAtOnce(state, xlogoHostDesktop(int(state.range(0))));
}

void X11Restore(benchmark::State& state)
{
    measureRestores(state, desktopOf(int(state.range(0))), "C:\\BENCH\\W");
}

void X11RestoreXlogo(benchmark::State& state)
{
    measureHostRestores(state, xlogoHostDesktop(int(state.range(0))));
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
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(X11RestoreXlogoAllAtOnce)
    ->ArgName("programs")
    ->Arg(32)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
// 1.5 s before each window: three iterations are enough.
BENCHMARK(X11RestoreSlow)
    ->ArgName("programs")
    ->Arg(1)
    ->Arg(8)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(X11RestoreToolkits)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(X11RestoreToolkitsAllAtOnce)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(X11RestoreXlogoFloor)
    ->ArgName("programs")
    ->Arg(32)
    ->Iterations(3)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace bench
