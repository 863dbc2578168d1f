// Host processes: the real programs of drive Z: that WinExec starts on a display.
//
// This room owns the host side of such a start and nothing of the machine: whether a host file
// can be started at all (host_target.h), how WinExec's command line and current directory become
// the program's arguments and folder (host_command.h), the start itself, and the process from
// then on: whether it has ended, the signals that end it, and its reaping. A HostProcess is the
// only waiter for its process; when it goes, a process still running is killed and reaped, so
// that no host program outlives the machine unseen and no zombie stays behind.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace plat {

// How a host process ended: its exit code, or the signal that ended it.
struct HostExit {
    int exitCode = 0;
    int signal = 0; // 0 when it exited of itself
};

class HostProcess {
  public:
    explicit HostProcess(pid_t pid); // a child of this process, leader of its own process group
    ~HostProcess();
    HostProcess(HostProcess&& other) noexcept;
    HostProcess& operator=(HostProcess&& other) noexcept;
    HostProcess(const HostProcess&) = delete;
    HostProcess& operator=(const HostProcess&) = delete;

    pid_t pid() const { return pid_; }
    // Without waiting: how it ended, or nullopt while it runs. Once it has ended it is reaped.
    std::optional<HostExit> exited();
    HostExit wait(); // waits until it has ended
    // SIGTERM or SIGKILL to the program and to whatever it started in its process group; false
    // when it has already ended.
    bool terminate();
    bool kill();

  private:
    bool signal(int number);
    void reap(bool block);

    pid_t pid_ = -1;
    std::optional<HostExit> exit_;
};

struct HostLaunch {
    std::filesystem::path program;      // the host file; also argv[0]
    std::vector<std::string> arguments; // argv[1] on
    std::string display;                // DISPLAY in its environment
    std::filesystem::path workingDirectory;
    // DESKTOP_STARTUP_ID in its environment, the freedesktop startup notification's id of this
    // start; empty: none (one inherited from this process is not passed on either).
    std::string startupId;
};

struct HostStart {
    std::optional<HostProcess> process;
    std::string error; // why it could not be started (WinExec gives 0 then)
};

// Starts the program without a shell. Its environment is this process's with DISPLAY (and PWD)
// set; it reads nothing (standard input and output are /dev/null, so that it neither takes the
// operator's input nor writes into the transcript) and complains in the session's log of
// programs while one is open (program_error_log.h), else on this process's standard error.
// It runs in a process group of its own, so that a Ctrl+C meant for the machine does not
// end it before the session is asked to end, with every signal at its default, whatever the
// machine blocks or ignores, and on every CPU this process was given, whichever one the machine
// keeps its own threads to.
HostStart startHostProcess(const HostLaunch& launch);

// The end of the session for a host program that was asked to close: SIGTERM once 2 seconds have
// passed, SIGKILL once 5 have. sent is the strongest signal sent so far, so that each is sent
// once; nothing is sent to a program that has ended.
enum class CloseSignal { None, Terminate, Kill };
constexpr std::chrono::milliseconds kTerminateAfter{2000};
constexpr std::chrono::milliseconds kKillAfter{5000};
CloseSignal closeSignalDue(std::chrono::milliseconds sinceAsked, bool running, CloseSignal sent);

} // namespace plat
