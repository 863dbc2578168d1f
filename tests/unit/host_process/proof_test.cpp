// Which process a window is of: the server's number is taken only when the process runs, started
// before its connection showed a window, and holds a connection to the display. A display's
// local socket names, and a socket of the test's own standing in for a display's.
#include "display_connections.h"
#include "host_programs.h"
#include "process_proof.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace plat {
namespace {

struct DisplayCase {
    const char* display;
    std::optional<int> number; // nullopt: reached over the network, or not a display name
};

class DisplaySockets : public testing::TestWithParam<DisplayCase> {};

TEST_P(DisplaySockets, AreThePathAndItsAbstractTwin)
{
    const std::vector<std::string> names = displaySocketNames(GetParam().display);
    if (!GetParam().number) {
        EXPECT_TRUE(names.empty()) << names.front();
        return;
    }
    const std::string path = "/tmp/.X11-unix/X" + std::to_string(*GetParam().number);
    EXPECT_EQ(names, (std::vector<std::string>{path, std::string(1, '\0') + path}));
}

INSTANTIATE_TEST_SUITE_P(Names, DisplaySockets,
                         testing::Values(DisplayCase{":3", 3}, DisplayCase{":12.0", 12},
                                         DisplayCase{"unix:7", 7}, DisplayCase{"localhost:3", {}},
                                         DisplayCase{"other.example:0", {}}, DisplayCase{":", {}},
                                         DisplayCase{":x", {}}, DisplayCase{"3", {}},
                                         DisplayCase{"", {}}));

// A listening Unix socket of an abstract name of the test's own, as a display's server has.
class Listener {
  public:
    Listener() : name_(std::string(1, '\0') + "dorvalet-proof-" + std::to_string(::getpid()))
    {
        fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const sockaddr_un address = addressOf(name_);
        if (::bind(fd_, reinterpret_cast<const sockaddr*>(&address), length()) != 0 ||
            ::listen(fd_, 4) != 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    ~Listener()
    {
        for (int fd : {fd_, client_, accepted_})
            if (fd >= 0) ::close(fd);
    }
    bool listening() const { return fd_ >= 0; }
    // This process connects to it, and the "server" accepts.
    bool connect()
    {
        client_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const sockaddr_un address = addressOf(name_);
        if (::connect(client_, reinterpret_cast<const sockaddr*>(&address), length()) != 0)
            return false;
        accepted_ = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
        return accepted_ >= 0;
    }
    const std::string& name() const { return name_; }

  private:
    static sockaddr_un addressOf(const std::string& name)
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, name.data(), name.size());
        return address;
    }
    socklen_t length() const { return socklen_t(offsetof(sockaddr_un, sun_path) + name_.size()); }

    std::string name_;
    int fd_ = -1;
    int client_ = -1;
    int accepted_ = -1;
};

TEST(DisplayConnection, IsASocketWhosePeerTheServerAcceptedOnItsName)
{
    LiveChild unconnected; // forked before the connection, so it holds none
    Listener server;
    ASSERT_TRUE(server.listening());
    EXPECT_FALSE(holdsConnectionTo(::getpid(), {server.name()})) << "listening is no connection";
    ASSERT_TRUE(server.connect());
    EXPECT_TRUE(holdsConnectionTo(::getpid(), {server.name()}));
    EXPECT_FALSE(holdsConnectionTo(::getpid(), {server.name() + "-other"}));
    EXPECT_FALSE(holdsConnectionTo(unconnected.pid(), {server.name()}));
    EXPECT_FALSE(holdsConnectionTo(::getpid(), {}));
}

// How a claim is judged: whose process, when its connection showed its first window, and the
// display it must be connected to.
TEST(ProcessProof, TakesTheServersNumberOnlyWhenTheHostConfirmsIt)
{
    const uint64_t beforeTheChild = bootClockNow();
    // The start of a process is counted in clock ticks: the child starts a few ticks later.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    LiveChild child;
    LiveChild gone;
    const int goneNumber = gone.pid();
    gone.end();
    Listener server;
    ASSERT_TRUE(server.listening() && server.connect());
    const std::vector<std::string> display{server.name()};
    const uint64_t now = bootClockNow();

    struct Case {
        const char* what;
        ProcessClaim claim;
        std::optional<std::vector<std::string>> display;
        bool proven;
    };
    const Case cases[] = {
        {"a running process, no display to check", {child.pid(), now}, std::nullopt, true},
        {"its window's time unknown: now", {child.pid(), 0}, std::nullopt, true},
        {"a process that started after its connection's first window",
         {child.pid(), beforeTheChild},
         std::nullopt,
         false},
        {"a process that has gone", {goneNumber, now}, std::nullopt, false},
        {"no number from the server", {0, now}, std::nullopt, false},
        {"connected to the display", {::getpid(), now}, display, true},
        {"holding no connection to the display", {child.pid(), now}, display, false},
        {"a display reached over the network",
         {::getpid(), now},
         std::vector<std::string>{},
         false},
    };
    for (const Case& c : cases) {
        const std::optional<HostProcessId> proven = provenHostProcess(c.claim, c.display);
        EXPECT_EQ(proven.has_value(), c.proven) << c.what;
        if (proven) {
            EXPECT_EQ(proven->pid, c.claim.pid) << c.what;
        }
    }
}

} // namespace
} // namespace plat
