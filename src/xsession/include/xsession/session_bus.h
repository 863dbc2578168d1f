// The session's own D-Bus session bus: a dbus-daemon started with the session, told the
// session's variables as dbus-update-activation-environment tells them, and ended with it.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace xsession {

class SessionBus {
  public:
    // Starts dbus-daemon listening in `folder` and waits for its address. nullopt with `problem`
    // when it cannot start.
    static std::optional<SessionBus> start(const std::filesystem::path& folder,
                                           std::string& problem);
    SessionBus(SessionBus&& other) noexcept;
    SessionBus& operator=(SessionBus&& other) noexcept;
    SessionBus(const SessionBus&) = delete;
    SessionBus& operator=(const SessionBus&) = delete;
    ~SessionBus(); // stops the daemon

    const std::string& address() const { return address_; }
    pid_t pid() const { return pid_; }
    void stop();

  private:
    SessionBus(pid_t pid, std::string address) : pid_(pid), address_(std::move(address)) {}
    pid_t pid_ = -1;
    std::string address_;
};

// Tells the bus at `address` the values that the variables `names` have in this process's
// environment, so that the services it starts get them. Empty, or what went wrong.
std::string updateActivationEnvironment(const std::string& address,
                                        const std::vector<std::string>& names);

} // namespace xsession
