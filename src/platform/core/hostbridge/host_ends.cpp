#include "host_ends.h"

#include "host_tasks.h"
#include "windowing.h"

#include <thread>

namespace plat {

using Clock = HostProcesses::Clock;

// A window that cannot be asked is ended with its program: by a signal when the machine
// started it, else by cutting its program off the display.
void closeHostWindow(HostBridgeState& m, const HostClient& window, Clock::time_point now)
{
    HostDisplay& display = *m.hostDisplay;
    const bool started = m.hostProcesses.contains(window.pid);
    if (display.askToClose(window.client)) {
    } else if (started) {
        m.hostProcesses.terminate(window.pid);
    } else {
        display.disconnect(window.client);
    }
    if (started) m.hostProcesses.beginClosing(window.pid, now);
}

void requestHostClose(HostBridgeState& m, const Window& window)
{
    m.hostCloseRequests.push_back(
        {window.hostClient, window.task ? window.task->hostProcess.pid : 0});
}

std::vector<HostProcessEnd> serviceHostClosing(HostBridgeState& m)
{
    std::vector<HostClient> requests;
    requests.swap(m.hostCloseRequests);
    const Clock::time_point now = Clock::now();
    if (m.hostDisplay)
        for (const HostClient& window : requests) closeHostWindow(m, window, now);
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
    for (const HostClient& window : display->takeHostWindows()) {
        closeHostWindow(m, window, asked);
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
