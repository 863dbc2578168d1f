// The host clients: the top-level windows of every X client that asks to be shown, taken in as
// the machine's windows and followed until they go. The programs behind them are the
// platform's; this room knows only their windows.
//
// On the main thread the handlers of the event table tell the machine of each window that asks
// to be shown, resizes itself, hides, is renamed or goes.
//
// The server gives a gone window's id to the next window made, so a window is known by its id
// and by the event that took it in: an event of an older window of the same id is no news of
// the window that holds the id now.
#pragma once

#include "client_connections.h"
#include "closing_questions.h"
#include "connection.h"
#include "event_table.h"
#include "focus_stealing.h"

#include "host_display.h"
#include "machine.h"

#include <map>
#include <optional>
#include <set>
#include <vector>

namespace x11 {

class FrameSet;

class HostClients {
  public:
    HostClients(Connection& x, FrameSet& frames)
        : x_(x), frames_(frames), questions_(x), connections_(x)
    {
    }

    // A window made on the root: the first of a connection tells when that connection began.
    void created(const xcb_create_notify_event_t& created);

    // `serial` is the event's place in the server's order of events (EventContext::serial),
    // `sequence` the last of the machine's requests the server had carried out when it made it.
    Outcome mapRequested(const xcb_map_request_event_t& request, uint64_t serial, uint32_t sequence,
                         plat::Machine& machine);
    // A framed client's request is noted and answered at the end of the burst, the last size
    // asked for each client once (host_client_configures.cpp).
    Outcome configureRequested(const xcb_configure_request_event_t& request, uint64_t serial);
    Outcome unmapped(const xcb_unmap_notify_event_t& unmap, uint64_t serial,
                     plat::Machine& machine);
    Outcome destroyed(const xcb_destroy_notify_event_t& destroyed, uint64_t serial,
                      plat::Machine& machine);
    // A client that another parent took (its program, or a tool) is withdrawn: no longer managed.
    Outcome reparented(const xcb_reparent_notify_event_t& reparent, uint64_t serial,
                       plat::Machine& machine);
    // A new title is noted, and read at the end of the burst (readChangedTitles); the other
    // properties followed are told to the machine at once.
    Outcome propertyChanged(const xcb_property_notify_event_t& property, uint64_t serial,
                            plat::Machine& machine);

    bool resizesAsked() const { return !resized_.empty(); }
    // True once after a program that closes showed its question, which the person is to answer.
    bool questionCame() { return questions_.takeCame(); }
    // Answers the requests noted in the burst, once the screen shows the machine again; true
    // when the machine changed.
    bool answerResizes(plat::Machine& machine);
    // Reads the titles that changed since the last time, all with one wait for the server, and
    // tells the machine of them; true when there was any (host_client_titles.cpp).
    bool readChangedTitles(plat::Machine& machine);

    // Whether a _NET_ACTIVE_WINDOW for one of the host clients is honoured, after the person's
    // last action that the window manager saw, or the last a client told of in its
    // _NET_WM_USER_TIME (the keys typed in it), whichever came later (see focus_stealing.h).
    // Requests for the machine's own windows come from tools only, and are.
    // A window that the restore placed keeps its place a while whatever asks (keepsItsPlacing).
    bool mayActivate(const xcb_client_message_event_t& request,
                     std::optional<SeenAction> lastAction, uint64_t now) const;

    // WM_DELETE_WINDOW where the client takes it; false when it does not.
    bool askToClose(xcb_window_t client);
    bool showsQuestion(xcb_window_t client) const { return questions_.showing(client); }
    void disconnect(xcb_window_t client);
    // Every client taken in, with its process, forgotten from now on.
    std::vector<plat::HostClient> takeAll();

  private:
    // A client the machine took in.
    struct Adopted {
        int pid = 0;        // its process
        uint64_t since = 0; // the serial of the event that took it in
    };

    // What the client is, with its connection.
    plat::HostWindowInfo describe(xcb_window_t client);
    void grantConfigure(const xcb_configure_request_event_t& request);
    void adopt(const plat::HostWindowInfo& info, uint64_t serial);
    // The client that holds the id now, when an event of that serial is about it.
    const Adopted* current(xcb_window_t client, uint64_t serial) const;
    bool reparentedAway(const xcb_reparent_notify_event_t& reparent) const;
    void release(xcb_window_t client);
    Outcome forget(xcb_window_t client, plat::Machine& machine); // the machine hears it went
    void answerResize(const xcb_configure_request_event_t& request, plat::Machine& machine);
    void noteUserTime(xcb_window_t client, uint32_t changedAt);

    Connection& x_;
    FrameSet& frames_;
    std::map<xcb_window_t, Adopted> adopted_;
    // The clients whose title changed in the burst at hand: a storm of titles costs one reading.
    std::set<xcb_window_t> retitled_;
    // What the framed clients asked of their size in the burst at hand, merged, with the serial
    // of the last request.
    struct AskedResize {
        xcb_configure_request_event_t request{};
        uint64_t serial = 0;
    };
    std::map<xcb_window_t, AskedResize> resized_;
    std::map<xcb_window_t, uint32_t> framedAt_; // the server time each was framed at
    std::optional<SeenAction> lastUserTime_;    // the latest _NET_WM_USER_TIME of any of them
    ClosingQuestions questions_;
    ClientConnections connections_;
};

} // namespace x11
