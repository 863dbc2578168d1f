/*
 * Runs dbus-daemon as a child and learns its address from a pipe, whose write end the daemon gets
 * as descriptor 3. The object owns the child through pid_: a move hands it over and leaves -1, and
 * stop() terminates and reaps it. The daemon inherits this process's environment, so variables
 * must be set before start(). Telling the bus new values is left to a separate tool, run to its
 * end, whose error output is read for the message when it fails.
 */
#include "xsession/session_bus.h"

#include "spawn.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace xsession {
namespace {

using std::chrono::milliseconds;

// How long dbus-daemon may take to say its address, and to end when asked.
constexpr milliseconds kStartLimit{5000};
constexpr milliseconds kStopGrace{2000};
// The first number after the standard streams; spawnHelper closes those above it in the child.
constexpr int kAddressDescriptor = 3;

struct Pipe {
    int read = -1;
    int write = -1;
    Pipe()
    {
        int ends[2];
        // When pipe2 fails both ends stay -1, which open() reports and the closing code passes
        // over.
        if (::pipe2(ends, O_CLOEXEC) == 0) {
            read = ends[0];
            write = ends[1];
        }
    }
    ~Pipe()
    {
        closeWrite();
        if (read >= 0) ::close(read);
    }
    void closeWrite()
    {
        if (write >= 0) ::close(write);
        write = -1;
    }
    bool open() const { return read >= 0; }
};

// Reads what comes through the pipe until its first newline, its end or the limit.
std::string readLine(int descriptor, milliseconds limit)
{
    std::string text;
    pollfd waiting{descriptor, POLLIN, 0};
    // The size bound ends the loop if the writer sends much text and no newline.
    while (text.find('\n') == std::string::npos && text.size() < 4096) {
        const int ready = ::poll(&waiting, 1, int(limit.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) break;
        char chunk[512];
        const ssize_t got = ::read(descriptor, chunk, sizeof chunk);
        if (got <= 0) break;
        text.append(chunk, std::size_t(got));
    }
    // Without a newline, find gives npos and the whole text is returned; empty means nothing came.
    return text.substr(0, text.find('\n'));
}

// Non-blocking, since a process the tool left behind could still hold the write end and keep a
// plain read waiting. One read of at most 1024 bytes is enough for a message.
std::string readAvailable(int descriptor)
{
    ::fcntl(descriptor, F_SETFL, O_NONBLOCK);
    char chunk[1024];
    const ssize_t got = ::read(descriptor, chunk, sizeof chunk);
    std::string text = got > 0 ? std::string(chunk, std::size_t(got)) : "";
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
}

} // namespace

std::optional<SessionBus> SessionBus::start(const std::filesystem::path& folder,
                                            std::string& problem)
{
    Pipe address;
    if (!address.open()) {
        problem = std::string("cannot make a pipe for dbus-daemon: ") + std::strerror(errno);
        return std::nullopt;
    }
    // Its error output goes nowhere: the daemon writes on it for as long as it runs (each service
    // it starts), and a pipe that nobody reads would stop it.
    const Spawned daemon = spawnHelper({"dbus-daemon", "--session", "--nofork", "--nopidfile",
                                        "--nosyslog", "--address=unix:dir=" + folder.string(),
                                        "--print-address=" + std::to_string(kAddressDescriptor)},
                                       address.write, kAddressDescriptor);
    // While this process held a write end, the read below would see no end of file if the daemon
    // died without a word.
    address.closeWrite();
    if (daemon.pid < 0) {
        problem = std::string("cannot start dbus-daemon: ") + std::strerror(daemon.problem);
        return std::nullopt;
    }
    std::string line = readLine(address.read, kStartLimit);
    if (line.empty()) {
        // An empty line has two causes. The short wait gives a daemon that has just closed the
        // pipe by exiting time to become reapable, so its status can be told; one that still runs
        // is stopped.
        const std::optional<int> status = waitChild(daemon.pid, milliseconds(100));
        if (!status) stopChild(daemon.pid, kStopGrace);
        problem = status ? "dbus-daemon ended with status " + std::to_string(*status) +
                               " before it gave its address"
                         : "dbus-daemon gave no address within 5 s";
        return std::nullopt;
    }
    return SessionBus(daemon.pid, std::move(line));
}

SessionBus::SessionBus(SessionBus&& other) noexcept
    : pid_(std::exchange(other.pid_, -1)), address_(std::move(other.address_))
{
}

SessionBus& SessionBus::operator=(SessionBus&& other) noexcept
{
    if (this != &other) {
        // The daemon held so far must be stopped first, or its pid would be lost and the child
        // left running.
        stop();
        pid_ = std::exchange(other.pid_, -1);
        address_ = std::move(other.address_);
    }
    return *this;
}

SessionBus::~SessionBus()
{
    stop();
}

void SessionBus::stop()
{
    // Setting pid_ to -1 makes a second stop() do nothing, which matters because a reaped number
    // can go to another process. The daemon may have ended already, as it carries the session's
    // mark and SessionEnvironment::end() signals marked processes first; it is still reaped here.
    stopChild(std::exchange(pid_, -1), kStopGrace);
}

std::string updateActivationEnvironment(const std::string& address,
                                        const std::vector<std::string>& names)
{
    // The tool reads the bus from the environment; the session's own is set there already.
    std::vector<std::string> words{"dbus-update-activation-environment"};
    words.insert(words.end(), names.begin(), names.end());
    Pipe errors;
    // If the pipe could not be made, errors.write is -1 and the tool's error output goes to
    // /dev/null.
    const Spawned tool = spawnHelper(words, -1, -1, errors.write);
    errors.closeWrite();
    if (tool.pid < 0)
        return "cannot start dbus-update-activation-environment: " +
               std::string(std::strerror(tool.problem));
    const std::optional<int> status = waitChild(tool.pid, kStartLimit);
    if (!status) {
        stopChild(tool.pid, kStopGrace);
        return "dbus-update-activation-environment did not answer within 5 s on " + address;
    }
    // Covers a tool ended by a signal too, which waitChild gives as 128 or more.
    if (*status != 0) {
        const std::string said = readAvailable(errors.read);
        return "dbus-update-activation-environment failed on " + address +
               (said.empty() ? "" : ": " + said);
    }
    return "";
}

} // namespace xsession
