// The host processes the machine started on a display, and their end: a program whose window
// was asked to close gets SIGTERM after 2 seconds and SIGKILL after 5, and the machine learns of
// each process that ends. This is the one place that escalation is written.
#pragma once

#include "host_process.h"

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace plat {

// A host program to start, as WinExec resolved it.
struct HostProgramStart {
    std::filesystem::path program;
    std::vector<std::string> arguments;
    std::filesystem::path workingDirectory;
    std::string startupId; // its DESKTOP_STARTUP_ID
};

// A host process that ended, with its code as its task's exit code (128 + a signal's number).
struct HostProcessEnd {
    int pid = 0;
    int exitCode = 0;
};

class HostProcesses {
  public:
    using Clock = std::chrono::steady_clock;

    // Starts the program on that display; its process id, or 0 with the reason in error.
    int start(const HostProgramStart& start, const std::string& display, std::string& error);
    bool contains(int pid) const { return processes_.contains(pid); }
    bool empty() const { return processes_.empty(); }
    // False once it has ended (it keeps how it ended until advance takes it out), or when the
    // machine did not start it.
    bool running(int pid);
    // Its window was asked to close: the escalation starts, once, from `asked`.
    void beginClosing(int pid, Clock::time_point asked);
    void beginClosingAll(Clock::time_point asked);
    // The program answered with a window of its own: no signal ends it from now on.
    void stopClosing(int pid);
    std::vector<int> pids() const;
    // Takes out the processes that ended, and sends each one that is closing the signal now due.
    std::vector<HostProcessEnd> advance(Clock::time_point now);
    // Ends every process at once, each killed and reaped.
    void killAll() { processes_.clear(); }

  private:
    struct Started {
        HostProcess process;
        std::optional<Clock::time_point> closingSince;
        CloseSignal sent = CloseSignal::None;
    };
    std::map<int, Started> processes_;
};

} // namespace plat
