/*
 * Runs benchmarks against a private X server. An Xvfb starts the server, openDisplay connects to
 * it, and onDisplay gives the machine the same screen size before the two are attached. From then
 * on settle carries changes across, and the counting functions read the machine's own desktop
 * rather than asking the server. Running servers are also kept in a locked set shared with the
 * failure hook.
 */
#include "x11_screen.h"

#include <unistd.h>

#include <mutex>
#include <set>

namespace bench {

namespace {

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;

} // namespace

namespace {

std::mutex serversLock;
std::set<x11::Server*> liveServers;

// A failing benchmark ends at once: its servers are stopped here, not by their owners.
void stopLiveServers()
{
    std::lock_guard lock(serversLock);
    for (x11::Server* server : liveServers) delete server;
    liveServers.clear();
}

} // namespace

Xvfb::Xvfb()
{
    std::string error;
    server_ = x11::Server::start(x11::ServerKind::Xvfb, kScreenWidth, kScreenHeight, error);
    if (!server_) fail(error);
    // Locked only after the start has been checked: the hook takes this same mutex, which is not
    // recursive.
    std::lock_guard lock(serversLock);
    liveServers.insert(server_.get());
    setFailureHook(stopLiveServers);
}

Xvfb::~Xvfb()
{
    std::lock_guard lock(serversLock);
    // The pointer leaves the set before server_ is destroyed, which happens after this body, so
    // the hook cannot delete a server a second time.
    liveServers.erase(server_.get());
}

std::unique_ptr<x11::LiveDisplay> openDisplay(const Xvfb& server)
{
    std::string error;
    x11::LiveDisplay::Refusal refusal = x11::LiveDisplay::Refusal::None;
    std::unique_ptr<x11::LiveDisplay> display =
        x11::LiveDisplay::open(server.displayName(), error, refusal);
    if (!display) fail(error);
    return display;
}

void onDisplay(plat::MachineSettings& settings)
{
    settings.screenWidth = kScreenWidth;
    settings.screenHeight = kScreenHeight;
    settings.hostDriveZ = true;
}

std::vector<RecordedWindow> xlogoDesktopOf(int n)
{
    if (access(kXlogoFile, X_OK) != 0)
        fail(std::string(kXlogoFile) + " is not there: scripts/setup installs x11-apps");
    std::vector<RecordedWindow> windows;
    for (int i = 0; i < n; ++i) {
        // Columns repeat after 40 windows and rows after 45, so window 40 stands at (0, 240) and
        // places recur only after 360. The furthest edges, 472 and 424, stay on the screen.
        const int left = 8 * (i % 40);
        const int top = 6 * (i % 45);
        windows.push_back({kXlogo, SW_SHOWNORMAL, {left, top, left + 160, top + 160}});
    }
    return windows;
}

void settle(x11::LiveDisplay& display)
{
    display.pump(0);
    display.waitForServer();
    if (display.broken()) fail("the X display " + display.displayName() + " went away");
}

int shownWindowsOf(const plat::Machine& machine, std::string_view module)
{
    int shown = 0;
    // A prefix match: "C:\\BENCH\\W" counts every visible module whose path begins so.
    for (const plat::WindowView& window : machine.desktop().windows)
        if (window.visible && window.module.starts_with(module)) ++shown;
    return shown;
}

int shownHostWindows(const plat::Machine& machine)
{
    int shown = 0;
    for (const plat::WindowView& window : machine.desktop().windows)
        if (window.visible && window.hostClient != 0) ++shown;
    return shown;
}

void endHostPrograms(x11::LiveDisplay& display, plat::Machine& machine)
{
    // Needs the display still attached, since the rounds below pump it; they stop early once no
    // host window is shown.
    machine.endHostPrograms();
    // The machine hears that the windows went, so that the next machine finds a clean screen.
    for (int round = 0; round < 10 && shownHostWindows(machine) > 0; ++round) {
        display.pump(20);
        display.waitForServer();
    }
}

} // namespace bench
