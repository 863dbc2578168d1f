/*
 * Decides whether a process is connected to a local X display by joining two views the kernel
 * gives. The display string is first turned into the socket names a server would bear. The
 * process's open files then yield the inodes of its sockets, and a netlink dump of the host's Unix
 * sockets tells the peer and name of each inode. The answer is yes when a socket the process holds
 * has a peer bearing one of those names. A step that fails hands on an empty result, which ends as
 * no connection.
 */
#include "display_connections.h"

#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <linux/sock_diag.h>
#include <linux/unix_diag.h>
#include <sys/socket.h>
#include <unistd.h>

#include <charconv>
#include <filesystem>
#include <set>
#include <system_error>

namespace plat {

std::vector<std::string> displaySocketNames(std::string_view display)
{
    // "host:N.S": only a display without a host, or of the host "unix", is a local socket.
    const std::size_t colon = display.rfind(':');
    if (colon == std::string_view::npos) return {};
    const std::string_view host = display.substr(0, colon);
    if (!host.empty() && host != "unix") return {};
    std::string_view number = display.substr(colon + 1);
    // The screen number plays no part in the socket name: ":3.0" leaves "3" here. Without a dot,
    // find gives npos and substr keeps the whole text.
    number = number.substr(0, number.find('.'));
    unsigned value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // from_chars stops quietly at the first character that is no digit, so the end is compared
    // too: "3a" would otherwise pass as display 3.
    if (number.empty() || error != std::errc() || end != number.data() + number.size()) return {};
    const std::string path = "/tmp/.X11-unix/X" + std::to_string(value);
    // The NUL is put in front as a counted string, because a literal starting with a NUL would be
    // taken as empty.
    return {path, std::string(1, '\0') + path};
}

namespace {

// The inodes of the sockets among the process's open files.
std::set<uint64_t> socketsOf(int pid)
{
    std::set<uint64_t> sockets;
    std::error_code error;
    std::filesystem::directory_iterator files("/proc/" + std::to_string(pid) + "/fd", error);
    for (; !error && files != std::filesystem::directory_iterator(); files.increment(error)) {
        const std::string target = std::filesystem::read_symlink(files->path(), error).string();
        if (error) {
            // A file may be closed between the listing and the reading of its link. The error is
            // cleared so that one such entry does not end the loop, whose condition tests the same
            // variable.
            error.clear();
            continue;
        }
        // "socket:[INODE]"
        constexpr std::string_view kPrefix = "socket:[";
        if (!target.starts_with(kPrefix) || !target.ends_with(']')) continue;
        uint64_t inode = 0;
        const char* first = target.data() + kPrefix.size();
        // The range stops one short of the end to leave out the closing bracket.
        if (std::from_chars(first, target.data() + target.size() - 1, inode).ec == std::errc())
            sockets.insert(inode);
    }
    return sockets;
}

struct UnixSocket {
    uint64_t inode = 0;
    uint64_t peer = 0;
    std::string name;
};

// Reads one message of the dump; false at its end or on an error.
bool readSockets(int fd, std::vector<UnixSocket>& sockets, bool& done)
{
    // One datagram carries several netlink messages, walked in place through casts, hence the
    // alignment of a message header.
    alignas(nlmsghdr) char buffer[32768];
    const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
    if (got <= 0) return false;
    int remaining = int(got);
    for (auto* header = reinterpret_cast<nlmsghdr*>(buffer); NLMSG_OK(header, remaining);
         header = NLMSG_NEXT(header, remaining)) {
        // The dump spans as many datagrams as the kernel needs, and only this message marks its
        // end. Returning true without setting done means that more is to be received.
        if (header->nlmsg_type == NLMSG_DONE) {
            done = true;
            return true;
        }
        if (header->nlmsg_type == NLMSG_ERROR) return false;
        const auto* message = static_cast<const unix_diag_msg*>(NLMSG_DATA(header));
        UnixSocket socket;
        socket.inode = message->udiag_ino;
        // What remains of the message after its header and the fixed part is the length of the
        // attributes, which RTA_NEXT counts down.
        int left = int(header->nlmsg_len - NLMSG_LENGTH(sizeof *message));
        for (auto* attribute = reinterpret_cast<const rtattr*>(message + 1);
             RTA_OK(attribute, left); attribute = RTA_NEXT(attribute, left)) {
            const char* data = static_cast<const char*>(RTA_DATA(attribute));
            const std::size_t size = RTA_PAYLOAD(attribute);
            if (attribute->rta_type == UNIX_DIAG_NAME)
                socket.name.assign(data, size);
            else if (attribute->rta_type == UNIX_DIAG_PEER && size >= sizeof(uint32_t))
                socket.peer = *reinterpret_cast<const uint32_t*>(data);
        }
        sockets.push_back(std::move(socket));
    }
    return true;
}

// Every Unix socket of the host with its name and its peer, as the kernel's socket diagnostics
// give them; empty when they cannot be asked.
std::vector<UnixSocket> unixSockets()
{
    std::vector<UnixSocket> sockets;
    const int fd = ::socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_SOCK_DIAG);
    if (fd < 0) return sockets;
    struct {
        nlmsghdr header;
        unix_diag_req request;
    } ask{};
    ask.header.nlmsg_len = sizeof ask;
    ask.header.nlmsg_type = SOCK_DIAG_BY_FAMILY;
    ask.header.nlmsg_flags = NLM_F_REQUEST | NLM_F_DUMP;
    ask.request.sdiag_family = AF_UNIX;
    // The states are a bit mask, so all bits set asks for sockets in every state, listening and
    // connected alike.
    ask.request.udiag_states = ~0u;
    ask.request.udiag_show = UDIAG_SHOW_NAME | UDIAG_SHOW_PEER;
    bool done = false;
    if (::send(fd, &ask, sizeof ask, 0) == ssize_t(sizeof ask))
        while (!done && readSockets(fd, sockets, done)) {
        }
    ::close(fd);
    // A dump that broke off is dropped whole, so the caller never judges by a partial table.
    if (!done) sockets.clear();
    return sockets;
}

} // namespace

bool holdsConnectionTo(int pid, const std::vector<std::string>& socketNames)
{
    if (pid <= 0 || socketNames.empty()) return false;
    const std::set<uint64_t> held = socketsOf(pid);
    if (held.empty()) return false;
    const std::set<std::string> names(socketNames.begin(), socketNames.end());
    // The server's end of each connection bears the name of the socket it listens on.
    std::set<uint64_t> serverEnds;
    const std::vector<UnixSocket> sockets = unixSockets();
    for (const UnixSocket& socket : sockets)
        if (names.contains(socket.name)) serverEnds.insert(socket.inode);
    // A second pass is needed because a peer may be listed after the socket that points to it. If
    // the process holds inode 50 with peer 51, and 51 bears the display's name, the answer is
    // true. Holding 51 itself does not count by its name, as only the peer is tested.
    for (const UnixSocket& socket : sockets)
        if (held.contains(socket.inode) && serverEnds.contains(socket.peer)) return true;
    return false;
}

} // namespace plat
