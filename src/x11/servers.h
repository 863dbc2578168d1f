// An X server the machine starts for itself: Xvfb when there is no display, or a nested Xephyr
// window on the user's desktop. The server is stopped when its owner goes.
#pragma once

#include <memory>
#include <string>
#include <sys/types.h>

namespace x11 {

enum class ServerKind { Xvfb, Xephyr };

class Server {
  public:
    // Starts the server on a free display of its choosing and waits until it takes clients;
    // nullptr with the reason in `error`.
    static std::unique_ptr<Server> start(ServerKind kind, int width, int height,
                                         std::string& error);
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    const std::string& displayName() const { return displayName_; } // ":3"

  private:
    Server() = default;
    pid_t pid_ = -1;
    std::string displayName_;
};

} // namespace x11
