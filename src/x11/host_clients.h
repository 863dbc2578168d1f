// The host clients: the top-level windows of every X client that asks to be shown, taken in as
// the machine's windows and followed until they go. The programs behind them are the
// platform's; this room knows only their windows.
//
// On the main thread the handlers of the event table tell the machine of each window that asks
// to be shown, resizes itself, hides, is renamed or goes. While a WinExec waits for its
// program's first window (on a task's thread, with the machine held), the waiting handlers
// take in the windows that ask to be shown and let windows not framed yet size themselves.
#pragma once

#include "closing_questions.h"
#include "connection.h"
#include "event_table.h"
#include "focus_stealing.h"

#include "host_display.h"
#include "machine.h"

#include <map>
#include <optional>
#include <vector>

namespace x11 {

class FrameSet;

// A WinExec that waits for the first window of its program's process.
struct FirstWindowWait {
    int pid = 0;
    std::vector<plat::HostWindowInfo> windows; // every host window that asked meanwhile
    bool came = false;                         // the process's own first window
};

class HostClients {
  public:
    HostClients(Connection& x, FrameSet& frames) : x_(x), frames_(frames), questions_(x) {}

    Outcome mapRequested(const xcb_map_request_event_t& request, plat::Machine& machine);
    Outcome configureRequested(const xcb_configure_request_event_t& request,
                               plat::Machine& machine);
    Outcome unmapped(const xcb_unmap_notify_event_t& unmap, plat::Machine& machine);
    Outcome destroyed(const xcb_destroy_notify_event_t& destroyed, plat::Machine& machine);
    Outcome propertyChanged(const xcb_property_notify_event_t& property, plat::Machine& machine);

    Outcome mapRequestedWhileWaiting(const xcb_map_request_event_t& request, FirstWindowWait& wait);
    Outcome configureRequestedWhileWaiting(const xcb_configure_request_event_t& request);

    // Whether a _NET_ACTIVE_WINDOW for one of the host clients is honoured, after the person's
    // last action that the window manager saw, or the last a client told of in its
    // _NET_WM_USER_TIME (the keys typed in it), whichever came later (see focus_stealing.h).
    // Requests for the machine's own windows come from tools only, and are.
    bool mayActivate(const xcb_client_message_event_t& request,
                     std::optional<SeenAction> lastAction) const;

    // WM_DELETE_WINDOW where the client takes it; false when it does not.
    bool askToClose(xcb_window_t client);
    bool showsQuestion(xcb_window_t client) const { return questions_.showing(client); }
    void disconnect(xcb_window_t client);
    // Every client taken in, with its process, forgotten from now on.
    std::vector<plat::HostClient> takeAll();

  private:
    void grantConfigure(const xcb_configure_request_event_t& request);
    void noteUserTime(xcb_window_t client);

    Connection& x_;
    FrameSet& frames_;
    std::map<xcb_window_t, int> adopted_; // the clients the machine took in, with their process
    std::map<xcb_window_t, uint32_t> framedAt_; // the server time each was framed at
    std::optional<SeenAction> lastUserTime_;    // the latest _NET_WM_USER_TIME of any of them
    ClosingQuestions questions_;
};

} // namespace x11
