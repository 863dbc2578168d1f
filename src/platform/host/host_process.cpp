#include "host_process.h"
#include "program_error_output.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sched.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <system_error>

extern char** environ;

namespace plat {

namespace {

HostExit exitOf(int status)
{
    // Only an ended child comes here: reap does not pass WUNTRACED, so waitpid does not report a
    // stopped one.
    if (WIFSIGNALED(status)) return HostExit{0, WTERMSIG(status)};
    return HostExit{WEXITSTATUS(status), 0};
}

// The spawn's settings, released when they go.
class SpawnSettings {
  public:
    SpawnSettings()
    {
        posix_spawn_file_actions_init(&actions_);
        posix_spawnattr_init(&attributes_);
    }
    ~SpawnSettings()
    {
        posix_spawnattr_destroy(&attributes_);
        posix_spawn_file_actions_destroy(&actions_);
    }
    SpawnSettings(const SpawnSettings&) = delete;
    SpawnSettings& operator=(const SpawnSettings&) = delete;

    // 0, or the error of the first setting that failed.
    int set(const std::filesystem::path& workingDirectory)
    {
        // An exec keeps the signal mask and the ignored signals, so the program would inherit the
        // machine's. It starts with none blocked and all at their default.
        sigset_t none, all;
        sigemptyset(&none);
        sigfillset(&all);
        const int errorLog = programErrorOutput();
        // File actions run in the order they are added, so errorLog is copied to 2 before
        // closefrom closes it. With a negative errorLog the program keeps this process's own error
        // output.
        int problems[] = {
            posix_spawn_file_actions_addopen(&actions_, 0, "/dev/null", O_RDONLY, 0),
            posix_spawn_file_actions_addopen(&actions_, 1, "/dev/null", O_WRONLY, 0),
            errorLog >= 0 ? posix_spawn_file_actions_adddup2(&actions_, errorLog, 2) : 0,
            // The machine's own files (WIN.INI, the X connection) are none of the program's.
            posix_spawn_file_actions_addclosefrom_np(&actions_, 3),
            posix_spawn_file_actions_addchdir_np(&actions_, workingDirectory.c_str()),
            posix_spawnattr_setflags(&attributes_, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK |
                                                       POSIX_SPAWN_SETSIGDEF),
            posix_spawnattr_setpgroup(&attributes_, 0),
            posix_spawnattr_setsigmask(&attributes_, &none),
            posix_spawnattr_setsigdefault(&attributes_, &all),
        };
        for (int problem : problems)
            if (problem != 0) return problem;
        return 0;
    }
    const posix_spawn_file_actions_t* actions() const { return &actions_; }
    const posix_spawnattr_t* attributes() const { return &attributes_; }

  private:
    posix_spawn_file_actions_t actions_;
    posix_spawnattr_t attributes_;
};

// The CPUs this process was given, read as it loads, before the machine keeps any of its threads
// to one CPU.
struct GivenCpus {
    cpu_set_t cpus;
    bool known = false;
    GivenCpus() { known = sched_getaffinity(0, sizeof cpus, &cpus) == 0; }
};
const GivenCpus givenCpus;

// The calling thread runs on the CPUs the process was given while it lives, and on its own again
// afterwards: a child made meanwhile runs there from its first instruction.
class OnGivenCpus {
  public:
    OnGivenCpus()
    {
        moved_ =
            givenCpus.known && pthread_getaffinity_np(pthread_self(), sizeof own_, &own_) == 0 &&
            pthread_setaffinity_np(pthread_self(), sizeof givenCpus.cpus, &givenCpus.cpus) == 0;
    }
    ~OnGivenCpus()
    {
        if (moved_) pthread_setaffinity_np(pthread_self(), sizeof own_, &own_);
    }
    OnGivenCpus(const OnGivenCpus&) = delete;
    OnGivenCpus& operator=(const OnGivenCpus&) = delete;

  private:
    cpu_set_t own_;
    bool moved_ = false;
};

std::vector<std::string> environmentWith(const HostLaunch& launch)
{
    std::vector<std::string> entries;
    for (char** entry = environ; entry && *entry; ++entry) {
        std::string_view text(*entry);
        if (text.substr(0, 8) != "DISPLAY=" && text.substr(0, 4) != "PWD=" &&
            text.substr(0, 19) != "DESKTOP_STARTUP_ID=")
            entries.emplace_back(text);
    }
    entries.push_back("DISPLAY=" + launch.display);
    entries.push_back("PWD=" + launch.workingDirectory.string());
    if (!launch.startupId.empty()) entries.push_back("DESKTOP_STARTUP_ID=" + launch.startupId);
    return entries;
}

// The pointers lead into texts, which must stay unchanged and alive until the spawn is done. The
// closing null ends the list, as argv and envp require.
std::vector<char*> pointersTo(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace

HostProcess::HostProcess(pid_t pid) : pid_(pid) {}

HostProcess::~HostProcess()
{
    // A program still running when its owner goes is killed and then waited for, so that no zombie
    // is left. The first look does not block.
    if (pid_ <= 0 || exit_) return;
    reap(false);
    if (exit_) return;
    kill();
    reap(true);
}

HostProcess::HostProcess(HostProcess&& other) noexcept : pid_(other.pid_), exit_(other.exit_)
{
    // -1 marks the other object as empty: its destructor, reap and signal then do nothing, and the
    // child has one owner.
    other.pid_ = -1;
}

HostProcess& HostProcess::operator=(HostProcess&& other) noexcept
{
    if (this != &other) {
        // The program held so far moves into gone, whose destructor ends it when this block
        // closes, after the new one has been taken over.
        HostProcess gone(std::move(*this));
        pid_ = other.pid_;
        exit_ = other.exit_;
        other.pid_ = -1;
    }
    return *this;
}

void HostProcess::reap(bool block)
{
    // Once reaped, the number may go to another process, so it is not waited for again.
    if (pid_ <= 0 || exit_) return;
    int status = 0;
    pid_t result;
    do result = ::waitpid(pid_, &status, block ? 0 : WNOHANG);
    while (result < 0 && errno == EINTR);
    if (result == pid_) exit_ = exitOf(status);
    // Someone else reaped it (SIGCHLD ignored): it has ended, how is lost.
    else if (result < 0 && errno == ECHILD)
        exit_ = HostExit{-1, 0};
}

std::optional<HostExit> HostProcess::exited()
{
    reap(false);
    return exit_;
}

HostExit HostProcess::wait()
{
    reap(true);
    return exit_.value_or(HostExit{-1, 0});
}

bool HostProcess::signal(int number)
{
    // Asking exited() first reaps a program that has ended. One not yet reaped keeps its number,
    // so the signal cannot reach a stranger. The negative number below names the group, which
    // set() gave the same number as the program.
    if (pid_ <= 0 || exited()) return false;
    // The group may be gone while the program is still unreaped, or the program may have left it.
    if (::kill(-pid_, number) != 0) ::kill(pid_, number);
    // True says that the program had not ended when looked at, not that the signal arrived.
    return true;
}

bool HostProcess::terminate()
{
    return signal(SIGTERM);
}

bool HostProcess::kill()
{
    return signal(SIGKILL);
}

HostStart startHostProcess(const HostLaunch& launch)
{
    std::vector<std::string> words{launch.program.string()};
    words.insert(words.end(), launch.arguments.begin(), launch.arguments.end());
    std::vector<std::string> environment = environmentWith(launch);
    std::vector<char*> argv = pointersTo(words), envp = pointersTo(environment);

    SpawnSettings settings;
    int problem = settings.set(launch.workingDirectory);
    pid_t pid = -1;
    // A child runs on the CPUs of the thread that started it: a host program is no thread of the
    // machine, and runs on every CPU the process was given, from its start, so that it never
    // stands in the way of the machine's threads on the one CPU they keep to.
    if (problem == 0) {
        const OnGivenCpus unpinned;
        problem = posix_spawn(&pid, launch.program.c_str(), settings.actions(),
                              settings.attributes(), argv.data(), envp.data());
    }
    if (problem != 0)
        return HostStart{std::nullopt, "cannot start " + launch.program.string() + " in " +
                                           launch.workingDirectory.string() + ": " +
                                           std::generic_category().message(problem)};
    return HostStart{HostProcess(pid), {}};
}

CloseSignal closeSignalDue(std::chrono::milliseconds sinceAsked, bool running, CloseSignal sent)
{
    if (!running) return CloseSignal::None;
    // Tested before the milder signal, so rounds that come late go straight to Kill even when
    // Terminate was never sent. Each signal is due once: after Terminate nothing more is due until
    // kKillAfter.
    if (sinceAsked >= kKillAfter)
        return sent == CloseSignal::Kill ? CloseSignal::None : CloseSignal::Kill;
    if (sinceAsked >= kTerminateAfter && sent == CloseSignal::None) return CloseSignal::Terminate;
    return CloseSignal::None;
}

} // namespace plat
