// The host programs on the display: the processes the machine started, the top-level windows of
// every client that asks to be shown, and their end.
//
// This is the display's side of plat::HostDisplay. WinExec calls it on a task's thread while the
// machine is held (the host's main thread then waits inside the machine): it reads the X events
// itself until the new program's first window asks to be mapped, takes in the windows that ask
// meanwhile, and keeps every other event for the main thread. On the main thread it takes in the
// windows that come later, follows their changes, and tells the machine of the processes that
// end.
#pragma once

#include "connection.h"

#include "host_display.h"
#include "host_process.h"
#include "machine.h"

#include <chrono>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <string>

namespace x11 {

class FrameSet;

class HostPrograms final : public plat::HostDisplay {
  public:
    HostPrograms(Connection& x, FrameSet& frames);
    ~HostPrograms() override;

    int startProgram(const plat::HostProgramStart& start, std::string& error) override;
    std::vector<plat::HostWindowInfo> awaitFirstWindow(int pid) override;
    void closeWindow(uint32_t client) override;

    // The events that arrived while a WinExec waited, for the main thread to handle; each is
    // freed by the caller.
    std::deque<xcb_generic_event_t*> takeDeferredEvents();
    // Handles an event of a host client's window; false when it was none.
    bool handle(const xcb_generic_event_t* event, plat::Machine& machine);
    // Tells the machine of the processes that ended, and goes on with the closing of those that
    // were asked to close.
    void poll(plat::Machine& machine);
    // The end of the session: every host window is asked to close, and every process the
    // machine started is ended (SIGTERM after 2 s, SIGKILL after 5 s). Returns once all are gone.
    void endAll();
    // What the window manager knows of a client that asks to be shown.
    plat::HostWindowInfo describe(xcb_window_t client);
    bool isTransient(xcb_window_t client);

  private:
    struct Closing {
        std::chrono::steady_clock::time_point asked;
        plat::CloseSignal sent = plat::CloseSignal::None;
    };

    void askToClose(xcb_window_t client);
    struct PidQuestions;
    PidQuestions askPid(xcb_window_t client);
    int pidFrom(const PidQuestions& questions);
    int pidOf(xcb_window_t client);
    void mapRequested(xcb_window_t client, plat::Machine& machine);
    void grantConfigure(const xcb_configure_request_event_t& request);
    void configureRequested(const xcb_configure_request_event_t& request, plat::Machine& machine);

    Connection& x_;
    FrameSet& frames_;
    std::map<int, plat::HostProcess> processes_;
    std::map<int, Closing> closing_;
    std::set<xcb_window_t> adopted_; // clients the machine took in
    std::mutex lock_;                // the deferred events and close requests
    std::deque<xcb_generic_event_t*> deferred_;
    std::deque<xcb_window_t> closeRequests_;
};

} // namespace x11
