#include "x11_command.h"

#include "exit_codes.h"
#include "reporting.h"
#include "run_scripts.h"
#include "session.h"
#include "session_script.h"
#include "world.h"
#include "world_folder.h"

#include "display.h"
#include "host_applications.h"
#include "icon_image.h"
#include "picture/cairo_canvas.h"
#include "program_error_log.h"
#include "servers.h"
#include "shown_text.h"
#include "xsession/session_environment.h"

#include <chrono>
#include <cstdlib>
#include <iostream>

namespace cli {
namespace {

constexpr std::string_view kWho = "dorvalet x11";
constexpr uint32_t kLongestWaitMs = 60000;
// What the real programs write on their error output is kept in the world, beside world.ini, as
// a desktop keeps its session's log: made anew by each session, so that it tells of the last.
constexpr std::string_view kProgramErrorLog = "program-errors.log";

// The display the session runs on: the one named, or a server of its own, nested in the
// user's desktop when there is one.
struct Screen {
    std::unique_ptr<x11::Server> server;
    std::unique_ptr<x11::LiveDisplay> display;
};

// A server of the machine's own is told of before anything else, on the transcript: an Xvfb
// shows nothing, so its name is the only way for the person's programs and for `dorvalet x11
// end` to reach it.
void tellOfOwnServer(x11::ServerKind kind, const std::string& name)
{
    std::cout << kWho << ": the display " << name
              << (kind == x11::ServerKind::Xvfb
                      ? " runs on an Xvfb of its own, which cannot be seen"
                      : " runs in a Xephyr window")
              << ": DISPLAY=" << name << " reaches it, and \"dorvalet x11 end --display " << name
              << "\" ends its session" << std::endl;
}

int openScreen(const X11Options& options, Screen& screen)
{
    std::string error;
    std::string name;
    x11::ServerKind kind = x11::ServerKind::Xvfb;
    if (options.session) {
        const char* given = std::getenv("DISPLAY");
        if (!given || !*given) {
            reportError(std::cerr, kWho,
                        "--session needs the display it runs on: DISPLAY is not set");
            return kExitBadCall;
        }
        name = given;
    } else if (options.display) {
        name = *options.display;
    } else {
        if (x11::displayAnswers(std::getenv("DISPLAY"))) kind = x11::ServerKind::Xephyr;
        screen.server = x11::Server::start(kind, options.width, options.height, error);
        if (!screen.server) {
            reportError(std::cerr, kWho, error);
            return kExitFailed;
        }
        name = screen.server->displayName();
    }
    x11::LiveDisplay::Refusal refusal = x11::LiveDisplay::Refusal::None;
    screen.display = x11::LiveDisplay::open(name, error, refusal);
    if (!screen.display) {
        reportError(std::cerr, kWho, error);
        return refusal == x11::LiveDisplay::Refusal::OtherWindowManager ? kExitBadCall
                                                                        : kExitFailed;
    }
    if (screen.server) tellOfOwnServer(kind, name);
    // The programs the machine starts on the host find the display by it.
    setenv("DISPLAY", name.c_str(), 1);
    return kExitHeld;
}

// Real time on the display: the person's input and the timers go on while the script waits.
LiveScreen liveScreenOf(x11::LiveDisplay& display, plat::Machine& machine)
{
    LiveScreen screen;
    screen.pump = [&display](int ms) { display.pump(ms); };
    screen.wait = [&display, &machine](std::optional<uint32_t> ms) {
        using Clock = std::chrono::steady_clock;
        const auto end = Clock::now() + std::chrono::milliseconds(ms.value_or(kLongestWaitMs));
        display.pump(0);
        while (!display.broken() && !display.endRequested() && machine.booted() &&
               !machine.topBox()) {
            if (!ms && !machine.nextTimerDue()) return;
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
            if (left <= 0) return;
            display.pump(int(std::min<int64_t>(left, 100)));
        }
    };
    screen.savePicture = [&display](const std::filesystem::path& file) {
        return display.savePicture(file);
    };
    screen.interrupted = [&display] { return display.broken() || display.endRequested(); };
    return screen;
}

int reportLostDisplay(const x11::LiveDisplay& display)
{
    reportError(std::cerr, kWho, "the X display " + display.displayName() + " went away");
    return kExitFailed;
}

// Windows runs until its session ends: Program Manager's Close, `dorvalet x11 end`, or a
// signal; every task is asked first, and a box waits for the person on the screen.
int runUntilTheEnd(Session& session, x11::LiveDisplay& display)
{
    plat::Machine& machine = session.machine();
    while (machine.booted()) {
        display.pump(250);
        // What the machine says shows as it happens, for whoever follows the session.
        std::cout.flush();
        if (display.broken()) return reportLostDisplay(display);
        if (display.takeEndRequest()) {
            machine.endSession();
            display.sync();
        }
    }
    return kExitHeld;
}

int prepareWorld(const X11Options& options, std::filesystem::path& world,
                 plat::MachineSettings& settings)
{
    std::string error;
    if (options.world)
        world = *options.world;
    else
        error = shellWorldFolder(world);
    if (error.empty()) error = openWorld(world);
    if (error.empty()) error = loadSettings(world, settings);
    if (!error.empty()) {
        reportError(std::cerr, kWho, error);
        return kExitBadCall;
    }
    return kExitHeld;
}

int runOnTheDisplay(const X11Options& options);

void tellOfSessionProblems(const std::vector<std::string>& warnings)
{
    for (const std::string& warning : warnings)
        std::cerr << kWho << ": warning: " << plat::shownText(warning) << '\n';
}

// The session's bus, runtime folder and desktop name, given before the machine starts a program.
xsession::SessionEnvironment giveSessionEnvironment(const X11Options& options,
                                                    const std::string& display)
{
    std::vector<std::string> warnings;
    xsession::SessionEnvironment environment =
        xsession::SessionEnvironment::give({display, options.session}, warnings);
    tellOfSessionProblems(warnings);
    return environment;
}

std::unique_ptr<plat::ProgramErrorLog> openProgramErrorLog(const std::filesystem::path& world)
{
    std::string problem;
    auto log = plat::ProgramErrorLog::open(world / kProgramErrorLog, problem);
    if (!problem.empty()) std::cerr << kWho << ": warning: " << plat::shownText(problem) << '\n';
    return log;
}

// Told once the programs are closed, on the transcript: the programs' complaints are no errors of
// the session's, but the person should know where they are.
void tellOfProgramErrors(const plat::ProgramErrorLog& log)
{
    if (log.holdsAnything())
        std::cout << kWho << ": what the programs wrote on their error output is in "
                  << log.file().string() << std::endl;
}

} // namespace

int runX11(const X11Options& options)
{
    const int status = runOnTheDisplay(options);
    // cairo's and fontconfig's caches go too, so that a leak checker sees nothing left behind.
    picture::releaseFontCaches();
    return status;
}

namespace {

// `dorvalet x11 end`: asks the session on the display to end.
int askTheDisplayToEnd(const X11Options& options)
{
    const char* fromEnvironment = std::getenv("DISPLAY");
    std::string name = options.display.value_or(fromEnvironment ? fromEnvironment : "");
    if (name.empty()) {
        reportError(std::cerr, "dorvalet x11 end", "no X display: give --display :N");
        return kExitFailed;
    }
    if (std::string error = x11::requestEndOfSession(name); !error.empty()) {
        reportError(std::cerr, "dorvalet x11 end", error);
        return kExitFailed;
    }
    return kExitHeld;
}

// The machine on a real display is as big as its screen and reaches the host's programs.
void settleOnTheDisplay(const x11::LiveDisplay& display, plat::MachineSettings& settings)
{
    settings.screenWidth = display.width();
    settings.screenHeight = display.height();
    // Drive Z: is the host's file system, so that real programs can be started and recorded.
    settings.hostDriveZ = true;
    // Run... finds the host's programs by their bare names, as a shell would.
    if (const char* path = std::getenv("PATH")) settings.hostSearchPath = path;
    // Program Manager's group of the host's applications takes the user's own too.
    if (const char* home = std::getenv("HOME")) settings.hostHome = home;
}

// The scripts' steps on the display. A signal or `dorvalet x11 end` stops them and ends the
// session as a person would see it end: with its questions on the screen.
int runScriptsOnTheDisplay(Session& session, x11::LiveDisplay& display,
                           const std::vector<Script>& scripts)
{
    bool endRequested = false;
    int status = runSteps(session, scripts, [&] {
        endRequested = endRequested || display.takeEndRequest();
        return !display.broken() && !endRequested;
    });
    endRequested = endRequested || display.takeEndRequest();
    if (display.broken()) return reportLostDisplay(display);
    if (endRequested) {
        session.machine().endSession();
        if (int ended = runUntilTheEnd(session, display); ended != kExitHeld) status = ended;
    }
    return status;
}

int runOnTheDisplay(const X11Options& options)
{
    if (options.end) return askTheDisplayToEnd(options);
    std::vector<Script> scripts;
    if (!readAllScripts(options.scripts, scripts)) return kExitBadCall;
    std::filesystem::path world;
    plat::MachineSettings settings;
    if (int status = prepareWorld(options, world, settings); status != kExitHeld) return status;
    const std::unique_ptr<plat::ProgramErrorLog> programErrors = openProgramErrorLog(world);

    Screen screen;
    if (int status = openScreen(options, screen); status != kExitHeld) return status;
    x11::LiveDisplay& display = *screen.display;
    xsession::SessionEnvironment sessionEnvironment =
        giveSessionEnvironment(options, display.displayName());
    settleOnTheDisplay(display, settings);

    Session session(world, settings, std::cout);
    // Program Manager's group of the host's applications, from its desktop entries at each boot.
    session.machine().setHostApplicationSource([] {
        return plat::readHostApplications(
            plat::defaultHostApplicationFolders(), [](const std::string& warning) {
                std::cerr << kWho << ": warning: " << plat::shownText(warning) << '\n';
            });
    });
    session.machine().setHostIconReader(
        [](const std::vector<std::filesystem::path>& files) { return plat::readHostIcon(files); });
    LiveScreen live = liveScreenOf(display, session.machine());
    session.setScreen(&live);
    display.attach(session.machine());
    int status = kExitHeld;
    if (scripts.empty()) {
        session.machine().boot();
        status = runUntilTheEnd(session, display);
    } else {
        status = runScriptsOnTheDisplay(session, display, scripts);
    }
    // Windows has ended (or the script did): the host programs are closed before the machine goes.
    session.machine().endHostPrograms();
    display.detach();
    // What the programs left running goes with the session, and its bus with it.
    std::vector<std::string> warnings;
    sessionEnvironment.end(warnings);
    tellOfSessionProblems(warnings);
    tellOfProgramErrors(*programErrors);
    return status;
}

} // namespace
} // namespace cli
