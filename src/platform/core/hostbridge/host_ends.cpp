#include "host_ends.h"

#include "host_tasks.h"
#include "user_state.h"
#include "windowing.h"

#include <thread>

namespace plat {

using Clock = HostProcesses::Clock;

// A window that cannot be asked is cut off the display, its own client alone: no signal goes
// to a process for it, for the process the server names may be another program's.
bool closeHostWindow(HostBridgeState& m, const HostClient& window, Clock::time_point now,
                     bool cutOffUnasked)
{
    HostDisplay& display = *m.hostDisplay;
    const bool asked = display.askToClose(window.client);
    if (!asked && cutOffUnasked) display.disconnect(window.client);
    if (m.hostProcesses.contains(window.pid)) m.hostProcesses.beginClosing(window.pid, now);
    return asked;
}

HostClient hostClientOf(const Window& window)
{
    return {window.hostClient, signallableProcessOf(window.task)};
}

void requestHostClose(HostBridgeState& m, const Window& window)
{
    if (window.task) window.task->hostCloseAsked = true;
    m.hostCloseRequests.push_back(hostClientOf(window));
}

void requestHostCutOff(HostBridgeState& m, const Task& task)
{
    Desktop& desktop = userState().desktop;
    for (HWND hwnd : desktop.windowsOf(&task))
        if (const Window* window = desktop.find(hwnd); window && window->hostClient)
            m.hostCutOffRequests.push_back(hostClientOf(*window));
}

std::vector<HostProcessEnd> serviceHostClosing(HostBridgeState& m)
{
    std::vector<HostClient> requests, cutOff;
    requests.swap(m.hostCloseRequests);
    cutOff.swap(m.hostCutOffRequests);
    const Clock::time_point now = Clock::now();
    if (m.hostDisplay) {
        for (const HostClient& window : requests) closeHostWindow(m, window, now, true);
        for (const HostClient& window : cutOff) {
            m.hostDisplay->disconnect(window.client);
            if (m.hostProcesses.contains(window.pid)) m.hostProcesses.beginClosing(window.pid, now);
        }
    }
    return m.hostProcesses.advance(now);
}

void endAllHostPrograms(HostBridgeState& m)
{
    m.hostCloseRequests.clear();
    HostDisplay* display = m.hostDisplay;
    if (!display || display->lost()) {
        m.hostProcesses.killAll();
        return;
    }
    const Clock::time_point asked = Clock::now();
    // Programs the machine did not start cannot be signalled: those still connected when SIGTERM
    // would be due are cut off the display, so that none outlives the session.
    std::vector<uint32_t> outside;
    for (HostClient window : display->takeHostWindows()) {
        // The machine's own knowledge of the window decides which process it is.
        const Window* known = hostWindowOf(window.client);
        window.pid = known ? signallableProcessOf(known->task) : 0;
        closeHostWindow(m, window, asked, true);
        if (!m.hostProcesses.contains(window.pid)) outside.push_back(window.client);
    }
    m.hostProcesses.beginClosingAll(asked);
    // The session is over: the processes that end are no task's news any more.
    while (!m.hostProcesses.empty() || !outside.empty()) {
        const Clock::time_point now = Clock::now();
        m.hostProcesses.advance(now);
        if (now - asked >= kTerminateAfter) {
            for (uint32_t client : outside) display->disconnect(client);
            outside.clear();
        }
        display->idle();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

} // namespace plat
