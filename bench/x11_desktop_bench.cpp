// What a window costs on the desktop people get: Program Manager showing 60 applications with
// their icons, against the same desktop showing none. A window's cost should not depend on what
// Program Manager shows: it is painted only where it changed, and an icon is drawn as an image.
//
// X11ShortPrograms runs 300 short programs started outside the machine, four at a time, as from a
// terminal on the display: each is a process of its own that maps a window, waits until the
// window manager has shown it, and ends. The time runs until the machine has heard that the last
// one's window went.
//
// X11FocusMoves moves the focus between 32 windows, ten times round, as a pager asks for the
// person: Program Manager and 31 windows of a client started outside the machine. Each move takes
// until the window manager says the window is active.
//
// Every iteration boots a fresh session on the display (an Xvfb of the benchmark's own), out of
// the timing.
#include "x11_client.h"
#include "x11_desktop.h"
#include "x11_screen.h"

#include "host_process.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <deque>
#include <string>

namespace bench {

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kShortPrograms = 300;
constexpr int kAtOnce = 4;
constexpr int kFocusWindows = 32;
constexpr int kFocusRounds = 10;

// The session of one iteration: Program Manager showing that many applications, booted on the
// display and its screen settled.
struct DesktopSession {
    World world{std::filesystem::temp_directory_path(), Shell::ProgramManager};
    ApplicationsFolder applications;
    Xvfb server;
    std::unique_ptr<x11::LiveDisplay> display = openDisplay(server);

    explicit DesktopSession(int shown) : applications(shown) {}

    std::unique_ptr<plat::Machine> boot()
    {
        std::unique_ptr<plat::Machine> machine = desktopMachine(world, applications);
        display->attach(*machine);
        machine->boot();
        settle(*display);
        return machine;
    }
};

plat::HostProcess startShortProgram(const std::string& displayName, int i)
{
    plat::HostLaunch launch;
    launch.program = HOSTILE_CLIENT_COMMAND;
    launch.arguments = {"window", "--flash", "Short " + std::to_string(i)};
    launch.display = displayName;
    launch.workingDirectory = "/";
    plat::HostStart started = plat::startHostProcess(launch);
    if (!started.process) fail("cannot start the short program: " + started.error);
    return std::move(*started.process);
}

// Runs the display until every program has ended, starting the next one as one ends.
void runShortPrograms(DesktopSession& session)
{
    const auto deadline = Clock::now() + std::chrono::minutes(5);
    std::deque<plat::HostProcess> running;
    int started = 0;
    while (started < kShortPrograms || !running.empty()) {
        while (started < kShortPrograms && int(running.size()) < kAtOnce)
            running.push_back(startShortProgram(session.server.displayName(), started++));
        session.display->pump(1);
        if (session.display->broken()) fail("the X display went away");
        if (Clock::now() > deadline) fail("the short programs did not end within 5 minutes");
        std::erase_if(running, [](plat::HostProcess& process) {
            std::optional<plat::HostExit> exit = process.exited();
            if (exit && (exit->signal != 0 || exit->exitCode != 0))
                fail("a short program failed with " + std::to_string(exit->exitCode));
            return exit.has_value();
        });
    }
}

void X11ShortPrograms(benchmark::State& state)
{
    DesktopSession session(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<plat::Machine> machine = session.boot();
        state.ResumeTiming();
        runShortPrograms(session);
        untilNoHostWindow(*session.display, *machine);
        state.PauseTiming();
        session.display->detach();
        machine.reset();
        state.ResumeTiming();
    }
}

void X11FocusMoves(benchmark::State& state)
{
    DesktopSession session(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<plat::Machine> machine = session.boot();
        OutsideClient client(session.server.displayName());
        std::vector<xcb_window_t> windows;
        for (int i = 1; i < kFocusWindows; ++i)
            windows.push_back(client.map("Focus " + std::to_string(i)));
        client.flush();
        for (xcb_window_t window : windows) pumpUntilFramed(*session.display, client, window);
        settle(*session.display);
        const xcb_window_t programManager = client.otherClient();
        if (!programManager) fail("Program Manager is not on the display");
        windows.insert(windows.begin(), programManager);
        state.ResumeTiming();
        for (int round = 0; round < kFocusRounds; ++round)
            for (xcb_window_t window : windows) {
                client.activate(window);
                pumpUntilActive(*session.display, client, window);
            }
        settle(*session.display);
        state.PauseTiming();
        client.destroyAll();
        untilNoHostWindow(*session.display, *machine);
        session.display->detach();
        machine.reset();
        state.ResumeTiming();
    }
}

// The desktop without applications, and with as many as people have.
void shownApplications(benchmark::internal::Benchmark* b)
{
    b->ArgName("applications")->Arg(0)->Arg(kDesktopApplications);
    b->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(X11ShortPrograms)->Apply(shownApplications);
BENCHMARK(X11FocusMoves)->Apply(shownApplications);

} // namespace bench
