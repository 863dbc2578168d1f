/*
 * Keeps a table of started host processes by process id and steers each to its end. A start adds
 * an entry; closing only records a moment in it, and signals go out when advance is called, so the
 * caller must keep calling it. Entries leave through advance, which reports how they ended.
 */
#include "host_processes.h"

namespace plat {

int HostProcesses::start(const HostProgramStart& start, const std::string& display,
                         std::string& error)
{
    HostStart started = startHostProcess(HostLaunch{start.program, start.arguments, display,
                                                    start.workingDirectory, start.startupId});
    if (!started.process) {
        error = started.error;
        return 0;
    }
    const int pid = started.process->pid();
    processes_.emplace(pid, Started{std::move(*started.process), std::nullopt, CloseSignal::None});
    return pid;
}

bool HostProcesses::running(int pid)
{
    auto found = processes_.find(pid);
    // Asking may already reap the process, but its entry stays so that advance can still report
    // the end.
    return found != processes_.end() && !found->second.process.exited();
}

void HostProcesses::beginClosing(int pid, Clock::time_point asked)
{
    auto found = processes_.find(pid);
    // The first request counts: asked at 0 s and again at 1.5 s, SIGTERM still falls due at 2 s.
    if (found != processes_.end() && !found->second.closingSince)
        found->second.closingSince = asked;
}

void HostProcesses::beginClosingAll(Clock::time_point asked)
{
    for (auto& [pid, started] : processes_) beginClosing(pid, asked);
}

void HostProcesses::stopClosing(int pid)
{
    if (auto found = processes_.find(pid); found != processes_.end())
        found->second.closingSince.reset();
}

std::vector<int> HostProcesses::pids() const
{
    std::vector<int> pids;
    for (const auto& [pid, started] : processes_) pids.push_back(pid);
    return pids;
}

std::vector<HostProcessEnd> HostProcesses::advance(Clock::time_point now)
{
    std::vector<HostProcessEnd> ends;
    for (auto it = processes_.begin(); it != processes_.end();) {
        Started& started = it->second;
        if (std::optional<HostExit> exit = started.process.exited()) {
            // Ended by SIGKILL (9) gives 137; a plain exit with 3 stays 3.
            ends.push_back({it->first, exit->signal ? 128 + exit->signal : exit->exitCode});
            it = processes_.erase(it);
            continue;
        }
        if (started.closingSince) {
            const auto since =
                std::chrono::duration_cast<std::chrono::milliseconds>(now - *started.closingSince);
            // A first call 6 s after the request gives Kill at once, with no SIGTERM before it.
            const CloseSignal due = closeSignalDue(since, true, started.sent);
            if (due == CloseSignal::Terminate) started.process.terminate();
            if (due == CloseSignal::Kill) started.process.kill();
            // Storing None here would make SIGTERM due again on the next call.
            if (due != CloseSignal::None) started.sent = due;
        }
        ++it;
    }
    return ends;
}

} // namespace plat
