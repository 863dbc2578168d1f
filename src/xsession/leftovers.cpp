/*
 * Finds processes by reading /proc: numeric entries, then owner, then the environment block
 * searched for an exact entry. To end them, each match is first held by a pidfd, then SIGTERM goes
 * to all, one shared grace passes, and SIGKILL goes to those still held. The list of held
 * descriptors is the state the steps share: it shrinks as processes end, and its sizes before and
 * after the grace give the counts returned.
 */
#include "xsession/leftovers.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <memory>

namespace xsession {
namespace {

// An environment larger than this is not read past it: the mark is among the first entries of a
// session's programs, which inherit it.
constexpr std::size_t kEnvironmentBound = 1 << 20;

int openPidfd(pid_t pid)
{
    return int(::syscall(SYS_pidfd_open, pid, 0));
}

bool signalPidfd(int pidfd, int number)
{
    return ::syscall(SYS_pidfd_send_signal, pidfd, number, nullptr, 0) == 0;
}

// Owns one descriptor; a move leaves -1 behind, so the number is closed once. Move assignment is
// deleted, which is why awaitEnds builds a new vector instead of erasing from the old one.
struct Descriptor {
    int fd = -1;
    explicit Descriptor(int given) : fd(given) {}
    Descriptor(Descriptor&& other) noexcept : fd(other.fd) { other.fd = -1; }
    Descriptor& operator=(Descriptor&&) = delete;
    ~Descriptor()
    {
        if (fd >= 0) ::close(fd);
    }
};

// A process that has gone, or whose environment may not be opened, gives an empty block, which
// matches no entry.
std::string readEnvironment(pid_t pid)
{
    const std::string file = "/proc/" + std::to_string(pid) + "/environ";
    Descriptor in(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    std::string block;
    if (in.fd < 0) return block;
    char chunk[8192];
    ssize_t got;
    while (block.size() < kEnvironmentBound && (got = ::read(in.fd, chunk, sizeof chunk)) > 0)
        block.append(chunk, std::size_t(got));
    return block;
}

bool ownedByThisUser(pid_t pid)
{
    struct stat facts {};
    const std::string folder = "/proc/" + std::to_string(pid);
    return ::stat(folder.c_str(), &facts) == 0 && facts.st_uid == ::geteuid();
}

template <typename Each> void forEachProcess(Each each)
{
    std::unique_ptr<DIR, int (*)(DIR*)> proc(::opendir("/proc"), ::closedir);
    if (!proc) return;
    while (const dirent* entry = ::readdir(proc.get())) {
        pid_t pid = 0;
        const char* end = entry->d_name + std::char_traits<char>::length(entry->d_name);
        auto [stop, error] = std::from_chars(entry->d_name, end, pid);
        // Passes over names that are not wholly a number, such as "self" or "12a", and this
        // process, which would otherwise be able to signal itself.
        if (error != std::errc() || stop != end || pid <= 0 || pid == ::getpid()) continue;
        each(pid);
    }
}

// Holds each marked process by a pidfd, opened before its environment is read, so that what is
// signalled later is the process that was read.
std::vector<Descriptor> holdMarked(std::string_view entry)
{
    std::vector<Descriptor> held;
    forEachProcess([&](pid_t pid) {
        if (!ownedByThisUser(pid)) return;
        Descriptor pidfd(openPidfd(pid));
        if (pidfd.fd < 0) return;
        if (environmentHolds(readEnvironment(pid), entry)) held.push_back(std::move(pidfd));
    });
    return held;
}

// Waits until every held process has ended or the grace is over; those ended are dropped.
void awaitEnds(std::vector<Descriptor>& held, std::chrono::milliseconds grace)
{
    using Clock = std::chrono::steady_clock;
    const auto end = Clock::now() + grace;
    while (!held.empty()) {
        std::vector<pollfd> waiting;
        for (const Descriptor& one : held) waiting.push_back({one.fd, POLLIN, 0});
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
        // Also keeps the timeout above zero: poll takes a negative one as no limit at all.
        if (left.count() <= 0) return;
        const int ready = ::poll(waiting.data(), waiting.size(), int(left.count()));
        if (ready < 0 && errno != EINTR) return;
        std::vector<Descriptor> running;
        // A pidfd turns readable when its process ends. After an interrupted poll every revents is
        // still 0, so all are kept and the wait goes on for the time left.
        for (std::size_t i = 0; i < held.size(); ++i)
            if (!(waiting[i].revents & (POLLIN | POLLHUP | POLLERR)))
                running.push_back(std::move(held[i]));
        held = std::move(running);
    }
}

} // namespace

// Compares whole entries, so "B=1" is not found in "AB=1" or "B=12". A last entry without its NUL
// is compared too.
bool environmentHolds(std::string_view block, std::string_view entry)
{
    while (!block.empty()) {
        const std::size_t end = block.find('\0');
        if (block.substr(0, end) == entry) return true;
        if (end == std::string_view::npos) break;
        block.remove_prefix(end + 1);
    }
    return false;
}

std::vector<pid_t> processesMarked(std::string_view entry)
{
    std::vector<pid_t> found;
    forEachProcess([&](pid_t pid) {
        if (ownedByThisUser(pid) && environmentHolds(readEnvironment(pid), entry))
            found.push_back(pid);
    });
    return found;
}

LeftoverEnd endProcessesMarked(std::string_view entry, std::chrono::milliseconds grace)
{
    std::vector<Descriptor> held = holdMarked(entry);
    LeftoverEnd end;
    const int found = int(held.size());
    for (const Descriptor& one : held) signalPidfd(one.fd, SIGTERM);
    awaitEnds(held, grace);
    // With 5 found and 2 still held after the grace, killed is 2 and terminated 3.
    end.killed = int(held.size());
    end.terminated = found - end.killed;
    for (const Descriptor& one : held) signalPidfd(one.fd, SIGKILL);
    awaitEnds(held, std::chrono::milliseconds(1000));
    return end;
}

} // namespace xsession
