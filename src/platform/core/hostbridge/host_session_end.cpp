#include "host_session_end.h"

#include "host_ends.h"
#include "host_tasks.h"

#include <algorithm>
#include <set>

namespace plat {
namespace {

using Clock = HostProcesses::Clock;

// A program is its process when that is known, else each of its windows alone.
ClosingHostProgram& programOf(std::vector<ClosingHostProgram>& programs, int pid)
{
    auto found = std::find_if(programs.begin(), programs.end(), [pid](const ClosingHostProgram& p) {
        return pid > 0 && p.pid == pid;
    });
    if (found != programs.end()) return *found;
    return programs.emplace_back(ClosingHostProgram{pid, {}, {}});
}

bool hasEnded(MachineState& m, const ClosingHostProgram& program)
{
    if (program.judged.started && m.hostProcesses.contains(program.pid)) return false;
    return std::none_of(program.clients.begin(), program.clients.end(),
                        [](uint32_t client) { return hostWindowOf(client) != nullptr; });
}

std::string nameOf(const ClosingHostProgram& program)
{
    for (uint32_t client : program.clients)
        if (Window* window = hostWindowOf(client); window && window->task)
            if (!window->task->module->path.empty()) return window->task->module->path;
    if (Task* task = startedHostTaskOf(program.pid); task && !task->module->path.empty())
        return task->module->path;
    return "a host program";
}

} // namespace

bool beginClosingHostPrograms(MachineState& m, EndSessionProcedure& procedure)
{
    if (!m.hostDisplay || m.hostDisplay->lost()) return false;
    const Clock::time_point now = Clock::now();
    std::vector<ClosingHostProgram> programs;
    std::vector<std::pair<HostClient, uint64_t>> windows; // with the window's connection
    for (HWND hwnd : m.desktop.zOrder())
        if (Window* window = m.desktop.find(hwnd); window && window->hostClient) {
            windows.emplace_back(hostClientOf(*window), window->hostConnection);
            if (window->task) window->task->hostCloseAsked = true;
        }
    // Every window that can be asked is asked first. One that cannot is cut off the display,
    // unless another window of its connection was asked: the program's answer there decides.
    std::set<uint64_t> askedConnections;
    std::vector<std::pair<HostClient, uint64_t>> unasked;
    for (const auto& [window, connection] : windows) {
        ClosingHostProgram& program = programOf(programs, window.pid);
        program.clients.push_back(window.client);
        if (closeHostWindow(m, window, now, false))
            askedConnections.insert(connection);
        else
            unasked.emplace_back(window, connection);
    }
    for (const auto& [window, connection] : unasked)
        if (connection == 0 || !askedConnections.contains(connection))
            m.hostDisplay->disconnect(window.client);
    // A program without a window of its own ends by signal, as one that ignores the request.
    for (int pid : m.hostProcesses.pids()) programOf(programs, pid);
    m.hostProcesses.beginClosingAll(now);
    for (ClosingHostProgram& program : programs) {
        program.judged.started = m.hostProcesses.contains(program.pid);
        program.judged.asked = now;
    }
    if (programs.empty()) return false;
    procedure.hostsClosing = true;
    procedure.closingHosts = std::move(programs);
    return true;
}

HostClosing judgeClosingHostPrograms(MachineState& m, EndSessionProcedure& procedure,
                                     std::string& keptBy)
{
    HostDisplay& display = *m.hostDisplay;
    const Clock::time_point now = Clock::now();
    bool allEnded = true;
    for (ClosingHostProgram& program : procedure.closingHosts) {
        const bool showing =
            std::any_of(program.clients.begin(), program.clients.end(),
                        [&](uint32_t client) { return display.showsQuestion(client); });
        const bool answeredBefore = program.judged.answered;
        const ClosingVerdict verdict =
            judgeClosing(program.judged, showing, hasEnded(m, program), now);
        // The person answers it: no signal ends it now.
        if (program.judged.answered && !answeredBefore) m.hostProcesses.stopClosing(program.pid);
        switch (verdict) {
        case ClosingVerdict::Ended: break;
        case ClosingVerdict::Wait: allEnded = false; break;
        case ClosingVerdict::CutOff:
            for (uint32_t client : program.clients) display.disconnect(client);
            allEnded = false;
            break;
        case ClosingVerdict::StaysOpen:
            keptBy = nameOf(program);
            // The session goes on: nothing that still runs is ended by force.
            for (const ClosingHostProgram& other : procedure.closingHosts)
                m.hostProcesses.stopClosing(other.pid);
            return HostClosing::KeptOpen;
        }
    }
    return allEnded ? HostClosing::AllEnded : HostClosing::Going;
}

} // namespace plat
