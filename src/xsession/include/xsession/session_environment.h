// What an X session gives its programs, besides the display: a session bus of its own, a runtime
// folder, the desktop's name and the session's type; and, at its end, nothing of it left running.
//
// The session's programs find all of it in the environment they inherit, so it is set in this
// process's own environment before the machine boots: the programs of load=, run=, StartUp, Run
// and the restore are all started from it. Each variable the session sets is also told to the
// bus, so that the services it starts on demand reach the same display.
#pragma once

#include "xsession/runtime_folder.h"
#include "xsession/session_bus.h"

#include <optional>
#include <string>
#include <vector>

namespace xsession {

// The name every program of the session finds in XDG_CURRENT_DESKTOP unless the display manager
// gave the session one of its own.
inline constexpr const char* kDesktopName = "Dorvalet";
// The variable that marks every process the session started, however far it went from its
// parent: its value names this session alone.
inline constexpr const char* kSessionMark = "DORVALET_SESSION";

struct SessionSettings {
    std::string display; // ":1", the display the session's programs come on
    // The session is the display's own X session, started by its display manager: a bus and a
    // desktop name given to it are its own. Otherwise they belong to another display's desktop.
    bool displaysOwnSession = false;
};

class SessionEnvironment {
  public:
    // Sets the session's variables in this process's environment, starting the bus when the
    // session has none of its own. What could not be given is said in `warnings`, one line each;
    // the session goes on without it.
    static SessionEnvironment give(const SessionSettings& settings,
                                   std::vector<std::string>& warnings);
    SessionEnvironment(SessionEnvironment&& other) noexcept;
    SessionEnvironment& operator=(SessionEnvironment&&) = delete;
    // Ends the session's leftovers, its bus and its runtime folder, if end() did not.
    ~SessionEnvironment();

    // Ends every process that the session's programs left running (daemons, the bus's services,
    // a bus a program started for itself), then the session's own bus, then removes a runtime
    // folder the session made. What could not be ended is said in `warnings`.
    void end(std::vector<std::string>& warnings);

  private:
    SessionEnvironment() = default;

    std::string mark_;
    std::optional<RuntimeFolder> runtime_;
    std::optional<SessionBus> bus_;
    bool ended_ = false;
};

} // namespace xsession
