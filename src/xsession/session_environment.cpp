#include "xsession/session_environment.h"

#include "xsession/leftovers.h"

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ctime>

namespace xsession {
namespace {

// How long the leftovers have to end by themselves after SIGTERM, as the machine gives its own
// programs before SIGKILL.
constexpr std::chrono::milliseconds kLeftoverGrace{2000};

// A bus that answers no one: set when the session could not have a bus of its own, so that its
// programs reach no other desktop's bus (through the address they inherited, or the one that
// the runtime folder holds) and go on without one.
std::string unreachableBus(const RuntimeFolder& runtime)
{
    return "unix:path=" + (runtime.path() / "dorvalet-no-session-bus").string();
}

std::string markOf(const std::string& display)
{
    return display + "/" + std::to_string(::getpid()) + "/" + std::to_string(std::time(nullptr));
}

// What belongs to the desktop this session was started from, not to the session: its
// compositor, which a toolkit would open its windows on, and its session manager.
void forgetTheOuterDesktop()
{
    ::unsetenv("WAYLAND_DISPLAY");
    ::unsetenv("SESSION_MANAGER");
}

} // namespace

SessionEnvironment SessionEnvironment::give(const SessionSettings& settings,
                                            std::vector<std::string>& warnings)
{
    SessionEnvironment session;
    session.mark_ = markOf(settings.display);
    ::setenv(kSessionMark, session.mark_.c_str(), 1);
    ::setenv("DISPLAY", settings.display.c_str(), 1);
    ::setenv("XDG_SESSION_TYPE", "x11", 1);
    if (!settings.displaysOwnSession || !std::getenv("XDG_CURRENT_DESKTOP"))
        ::setenv("XDG_CURRENT_DESKTOP", kDesktopName, 1);
    forgetTheOuterDesktop();

    std::string problem;
    session.runtime_ = RuntimeFolder::giveOrMake(problem);
    if (!problem.empty()) warnings.push_back(problem);
    if (!session.runtime_->path().empty())
        ::setenv("XDG_RUNTIME_DIR", session.runtime_->path().c_str(), 1);

    const char* given = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    std::string busAddress;
    if (settings.displaysOwnSession && given && *given) {
        busAddress = given;
    } else {
        const std::filesystem::path folder =
            session.runtime_->path().empty() ? "/tmp" : session.runtime_->path();
        session.bus_ = SessionBus::start(folder, problem);
        if (session.bus_) {
            busAddress = session.bus_->address();
        } else {
            warnings.push_back("the session has no bus of its own: " + problem);
            busAddress = unreachableBus(*session.runtime_);
        }
        ::setenv("DBUS_SESSION_BUS_ADDRESS", busAddress.c_str(), 1);
    }
    if (session.bus_ || settings.displaysOwnSession) {
        std::vector<std::string> told{"DISPLAY", "XDG_RUNTIME_DIR", "XDG_CURRENT_DESKTOP",
                                      "XDG_SESSION_TYPE", kSessionMark};
        if (std::getenv("XAUTHORITY")) told.push_back("XAUTHORITY");
        if (std::string error = updateActivationEnvironment(busAddress, told); !error.empty())
            warnings.push_back(error);
    }
    return session;
}

SessionEnvironment::SessionEnvironment(SessionEnvironment&& other) noexcept
    : mark_(std::move(other.mark_)), runtime_(std::move(other.runtime_)),
      bus_(std::move(other.bus_)), ended_(other.ended_)
{
    other.ended_ = true;
}

SessionEnvironment::~SessionEnvironment()
{
    std::vector<std::string> ignored;
    end(ignored);
}

void SessionEnvironment::end(std::vector<std::string>& warnings)
{
    if (ended_ || mark_.empty()) return;
    ended_ = true;
    const std::string entry = std::string(kSessionMark) + "=" + mark_;
    const LeftoverEnd leftovers = endProcessesMarked(entry, kLeftoverGrace);
    if (leftovers.killed > 0)
        warnings.push_back(std::to_string(leftovers.killed) +
                           " process(es) of the session's programs did not end on SIGTERM "
                           "within " +
                           std::to_string(kLeftoverGrace.count() / 1000) + " s and were killed");
    if (bus_) bus_->stop();
    std::string problem;
    if (runtime_ && !runtime_->remove(problem)) warnings.push_back(problem);
}

} // namespace xsession
