/*
 * Starts host processes for the machine, takes the top-level windows of X clients into it, and
 * carries their end back to it. A start runs through startProgram and then awaitFirstWindow, which
 * reads X events itself and queues what it does not use in deferred_. Later events come through
 * handle, which sorts them by whether the window is in adopted_, the set that decides if the
 * machine or the client rules a window. Closing is spread over time: closeWindow queues a request,
 * poll turns it into a polite message or a signal, and closing_ remembers when that was and which
 * signal went out. lock_ covers the two queues and nothing else.
 */
#include "host_programs.h"

#include "frames.h"
#include "process_facts.h"
#include "text.h"

#include <xcb/res.h>
#include <xcb/xcb_icccm.h>

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

namespace x11 {
namespace {

// Bounds the wait in awaitFirstWindow for a program that runs on without showing a window; the
// caller then gets the windows gathered so far, possibly none.
constexpr auto kFirstWindowWait = std::chrono::seconds(5);
// A client's own size is kept within what a 16-bit window rectangle can hold on the screen.
constexpr int kLargestClient = 8192;

// The program the process runs: a "#!" script rather than its interpreter.
std::filesystem::path executableOf(int pid)
{
    // A pid of 0 means that neither the server nor the client named a process; the path then stays
    // empty.
    return pid > 0 ? plat::processProgram(pid).program : std::filesystem::path();
}

} // namespace

HostPrograms::HostPrograms(Connection& x, FrameSet& frames) : x_(x), frames_(frames) {}

HostPrograms::~HostPrograms()
{
    std::lock_guard guard(lock_);
    // Events still queued were never handed to a caller of takeDeferredEvents, so this object
    // still owns them. xcb allocates events with malloc, hence free and not delete.
    for (xcb_generic_event_t* event : deferred_) std::free(event);
}

// Returns the pid that awaitFirstWindow and hostProcessEnded use as the key for this program. On
// failure it returns 0, fills error and leaves processes_ as it was.
int HostPrograms::startProgram(const plat::HostProgramStart& start, std::string& error)
{
    plat::HostLaunch launch;
    launch.program = start.program;
    launch.arguments = start.arguments;
    launch.display = x_.name();
    launch.workingDirectory = start.workingDirectory;
    plat::HostStart started = plat::startHostProcess(launch);
    if (!started.process) {
        error = started.error;
        return 0;
    }
    // Read before the move on the next line, which empties the object it is asked of.
    const int pid = started.process->pid();
    processes_.emplace(pid, std::move(*started.process));
    return pid;
}

// The questions are asked before any answer is read, so that they cost one wait for the server.
struct HostPrograms::PidQuestions {
    // Both cookies must be handed to pidFrom once: a reply that is not collected stays queued in
    // the connection.
    xcb_res_query_client_ids_cookie_t ids;
    xcb_get_property_cookie_t claimed;
};

HostPrograms::PidQuestions HostPrograms::askPid(xcb_window_t client)
{
    // The mask asks for the process id of the client that owns this window, not for its resource
    // range.
    xcb_res_client_id_spec_t spec{client, XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID};
    return {xcb_res_query_client_ids(x_.xcb(), 1, &spec), xcb_ewmh_get_wm_pid(x_.ewmh(), client)};
}

int HostPrograms::pidFrom(const PidQuestions& questions)
{
    // The server knows which process made the window; _NET_WM_PID is only what the client says.
    xcb_res_query_client_ids_reply_t* reply =
        xcb_res_query_client_ids_reply(x_.xcb(), questions.ids, nullptr);
    // Stays 0 when the server gives no answer or lists no pid for the window, which lets the
    // client's own claim count below.
    int pid = 0;
    if (reply) {
        for (auto ids = xcb_res_query_client_ids_ids_iterator(reply); ids.rem;
             xcb_res_client_id_value_next(&ids)) {
            if ((ids.data->spec.mask & XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID) &&
                xcb_res_client_id_value_value_length(ids.data) > 0) {
                // The value is a 32-bit pid in the reply's own memory, so it is copied out before
                // the reply is freed.
                pid = int(*xcb_res_client_id_value_value(ids.data));
                break;
            }
        }
        std::free(reply);
    }
    uint32_t claimed = 0;
    // The reply is read first and pid tested second. Turned round, a pid known from the server
    // would skip the read and leave the second reply uncollected.
    if (xcb_ewmh_get_wm_pid_reply(x_.ewmh(), questions.claimed, &claimed, nullptr) && pid <= 0)
        pid = int(claimed);
    return pid;
}

int HostPrograms::pidOf(xcb_window_t client)
{
    return pidFrom(askPid(client));
}

bool HostPrograms::isTransient(xcb_window_t client)
{
    // A missing property, a window that is gone and an owner of XCB_NONE all count as not
    // transient.
    xcb_window_t owner = XCB_NONE;
    return xcb_icccm_get_wm_transient_for_reply(
               x_.xcb(), xcb_icccm_get_wm_transient_for(x_.xcb(), client), &owner, nullptr) &&
           owner != XCB_NONE;
}

plat::HostWindowInfo HostPrograms::describe(xcb_window_t client)
{
    // Questions go out together here and the answers are collected below. The order of the cookies
    // does not bind the order of reading, so a new question belongs in this block and its reply
    // further down.
    const TitleQuestions title = askTitle(x_, client);
    const PidQuestions pid = askPid(client);
    const xcb_get_geometry_cookie_t geometryAsked = xcb_get_geometry(x_.xcb(), client);
    const xcb_get_property_cookie_t hintsAsked = xcb_icccm_get_wm_normal_hints(x_.xcb(), client);
    const xcb_get_property_cookie_t wmHintsAsked = xcb_icccm_get_wm_hints(x_.xcb(), client);
    plat::HostWindowInfo info;
    info.client = client;
    info.title = titleFrom(x_, title);
    info.icon = clientIcon(x_, client);
    info.pid = pidFrom(pid);
    info.executable = executableOf(info.pid);
    if (xcb_get_geometry_reply_t* geometry =
            xcb_get_geometry_reply(x_.xcb(), geometryAsked, nullptr)) {
        // A size that was answered is raised to at least 1. That makes a clientWidth of 0 the sign
        // that the geometry request failed, which both callers in this file read as a window
        // already gone.
        info.clientWidth = std::clamp(int(geometry->width), 1, kLargestClient);
        info.clientHeight = std::clamp(int(geometry->height), 1, kLargestClient);
        // Holds the client's own corner for now. It becomes the frame's corner further down if the
        // client asked for a place, and is dropped otherwise.
        info.frame = plat::Rect{geometry->x, geometry->y, 0, 0};
        std::free(geometry);
    }
    xcb_size_hints_t hints{};
    bool placed = false;
    if (xcb_icccm_get_wm_normal_hints_reply(x_.xcb(), hintsAsked, &hints, nullptr)) {
        // Either the user's or the program's position flag will do; without one the corner is
        // where the window happened to be created and says nothing about where it should stand.
        placed = hints.flags & (XCB_ICCCM_SIZE_HINT_US_POSITION | XCB_ICCCM_SIZE_HINT_P_POSITION);
        const FrameExtents e = FrameSet::hostFrameExtents();
        if (hints.flags & XCB_ICCCM_SIZE_HINT_P_MIN_SIZE) {
            // The hints speak of the client area while the limits are for the whole frame, so the
            // borders are added. With extents of 4 left and 4 right, a minimum width of 200
            // becomes 208.
            info.limits.minWidth =
                std::clamp(hints.min_width, 0, kLargestClient) + e.left + e.right;
            info.limits.minHeight =
                std::clamp(hints.min_height, 0, kLargestClient) + e.top + e.bottom;
        }
        // A maximum of zero or less in either direction is taken as no maximum, and both limits
        // stay unset.
        if (hints.flags & XCB_ICCCM_SIZE_HINT_P_MAX_SIZE && hints.max_width > 0 &&
            hints.max_height > 0) {
            info.limits.maxWidth =
                std::clamp(hints.max_width, 1, kLargestClient) + e.left + e.right;
            info.limits.maxHeight =
                std::clamp(hints.max_height, 1, kLargestClient) + e.top + e.bottom;
        }
    }
    if (placed && info.frame) {
        const FrameExtents e = FrameSet::hostFrameExtents();
        // Moves the corner out by the borders so that the client area lands where the program
        // asked: a client at 100,100 with extents of 4 left and 20 top gives a frame at 96,80.
        // Right and bottom stay 0, the size being carried by clientWidth and clientHeight.
        info.frame = plat::Rect{info.frame->left - e.left, info.frame->top - e.top, 0, 0};
    } else {
        // Also reached when the geometry request failed; the machine then gets no position at all.
        info.frame.reset();
    }
    xcb_icccm_wm_hints_t wmHints{};
    if (xcb_icccm_get_wm_hints_reply(x_.xcb(), wmHintsAsked, &wmHints, nullptr))
        info.iconic = (wmHints.flags & XCB_ICCCM_WM_HINT_STATE) &&
                      wmHints.initial_state == XCB_ICCCM_WM_STATE_ICONIC;
    return info;
}

// Returns the windows it adopted, in the order they asked to be shown. The new program's own
// window, if it came, is the last, since it ends the loop; earlier ones belong to other pids. The
// caller must hand them to the machine, because they are already in adopted_.
std::vector<plat::HostWindowInfo> HostPrograms::awaitFirstWindow(int pid)
{
    std::vector<plat::HostWindowInfo> windows;
    const auto deadline = std::chrono::steady_clock::now() + kFirstWindowWait;
    auto process = processes_.find(pid);
    while (std::chrono::steady_clock::now() < deadline && !x_.broken()) {
        xcb_generic_event_t* event = xcb_poll_for_event(x_.xcb());
        if (!event) {
            // The machine hears of the end on the main thread, with every other end: the process
            // keeps how it ended.
            if (process != processes_.end() && process->second.exited()) break;
            // Sleeps until the server sends something, but at most 20 ms, so that the end of the
            // process and the deadline are noticed without an event.
            pollfd ready{x_.fd(), POLLIN, 0};
            ::poll(&ready, 1, 20);
            continue;
        }
        // The top bit marks an event sent by another client with SendEvent; the type is in the
        // lower seven.
        const uint8_t type = event->response_type & ~0x80;
        if (type == XCB_CONFIGURE_REQUEST) {
            // A program that sizes its window before it maps it waits for the answer.
            const auto* request = reinterpret_cast<const xcb_configure_request_event_t*>(event);
            // A request from an adopted window changes a frame of the machine and so falls through
            // to the queue for handle.
            if (!adopted_.contains(request->window)) {
                grantConfigure(*request);
                std::free(event);
                continue;
            }
        }
        if (type == XCB_MAP_REQUEST) {
            const auto* request = reinterpret_cast<const xcb_map_request_event_t*>(event);
            // Transient windows and those already adopted go to the queue too, where mapRequested
            // decides about them.
            if (request->parent == x_.root() && !adopted_.contains(request->window) &&
                !isTransient(request->window)) {
                plat::HostWindowInfo info = describe(request->window);
                std::free(event);
                if (info.clientWidth == 0) continue; // gone already
                adopted_.insert(info.client);
                windows.push_back(info);
                if (info.pid == pid) break;
                continue;
            }
        }
        std::lock_guard guard(lock_);
        // The queue now owns the event; the paths above that use one up free it themselves.
        deferred_.push_back(event);
    }
    return windows;
}

void HostPrograms::closeWindow(uint32_t client)
{
    std::lock_guard guard(lock_);
    // Merely notes the wish, so it can be called from a thread that must not touch X or
    // processes_. The next poll acts on it.
    closeRequests_.push_back(client);
}

std::deque<xcb_generic_event_t*> HostPrograms::takeDeferredEvents()
{
    std::lock_guard guard(lock_);
    std::deque<xcb_generic_event_t*> events;
    // The swap leaves the queue empty, so an event is handed out once, in order of arrival, and
    // its ownership goes with it.
    events.swap(deferred_);
    return events;
}

void HostPrograms::mapRequested(xcb_window_t client, plat::Machine& machine)
{
    if (adopted_.contains(client)) {
        // The last field says whether the client withdrew: false here as it asks to be shown
        // again, true in the unmap case of handle.
        machine.changeHostWindow(client, plat::HostWindowChange{{}, {}, false});
        return;
    }
    if (isTransient(client) || !machine.booted()) {
        // A program's dialogs and popups are its own: they stand where it puts them. Between two
        // sessions of Windows nothing frames a window: it shows as it asks.
        xcb_map_window(x_.xcb(), client);
        return;
    }
    const plat::HostWindowInfo info = describe(client);
    // A window whose program has already gone has nothing left to frame.
    if (info.clientWidth == 0) return;
    adopted_.insert(client);
    // When the machine refuses the window its entry is taken back, so later configure requests go
    // to grantConfigure as for a stranger.
    if (!machine.adoptHostWindow(info)) adopted_.erase(client);
}

// A window not framed yet may place and size itself as it likes.
void HostPrograms::grantConfigure(const xcb_configure_request_event_t& request)
{
    uint32_t values[7];
    int count = 0;
    const uint16_t mask = request.value_mask;
    // The server reads the values packed, without gaps, in the order of the mask bits, so these
    // tests must keep their order. A request for width and height alone has mask 4 + 8 = 12 and
    // fills values[0] and values[1]. A negative x is sign-extended by the cast, which the server
    // undoes.
    if (mask & XCB_CONFIG_WINDOW_X) values[count++] = uint32_t(request.x);
    if (mask & XCB_CONFIG_WINDOW_Y) values[count++] = uint32_t(request.y);
    if (mask & XCB_CONFIG_WINDOW_WIDTH) values[count++] = request.width;
    if (mask & XCB_CONFIG_WINDOW_HEIGHT) values[count++] = request.height;
    if (mask & XCB_CONFIG_WINDOW_BORDER_WIDTH) values[count++] = request.border_width;
    if (mask & XCB_CONFIG_WINDOW_SIBLING) values[count++] = request.sibling;
    if (mask & XCB_CONFIG_WINDOW_STACK_MODE) values[count++] = request.stack_mode;
    xcb_configure_window(x_.xcb(), request.window, mask, values);
    // awaitFirstWindow may go to sleep in poll straight after this call; an answer left in the
    // output buffer would keep the program waiting.
    xcb_flush(x_.xcb());
}

void HostPrograms::configureRequested(const xcb_configure_request_event_t& request,
                                      plat::Machine& machine)
{
    // A window can be adopted before a view of it exists; until then it is treated as unframed.
    if (!adopted_.contains(request.window) || !frames_.viewOfClient(request.window)) {
        grantConfigure(request);
        return;
    }
    const plat::WindowView& view = *frames_.viewOfClient(request.window);
    const FrameExtents e = FrameSet::hostFrameExtents();
    // Works on the normal rectangle and keeps its left and top: a requested position is ignored
    // once the window is framed. With left at 100, a width of 300 and borders of 4 and 4, right
    // becomes 408.
    plat::Rect frame = view.normalRect;
    if (request.value_mask & XCB_CONFIG_WINDOW_WIDTH)
        frame.right =
            frame.left + std::clamp(int(request.width), 1, kLargestClient) + e.left + e.right;
    if (request.value_mask & XCB_CONFIG_WINDOW_HEIGHT)
        frame.bottom =
            frame.top + std::clamp(int(request.height), 1, kLargestClient) + e.top + e.bottom;
    // A request that leaves the frame as it was would bring no change to tell the client about,
    // yet ICCCM clients expect a reply, so the geometry is confirmed instead.
    if (frame != view.normalRect)
        machine.changeHostWindow(request.window, plat::HostWindowChange{{}, frame, {}});
    else
        frames_.confirmClientGeometry(request.window);
}

bool HostPrograms::handle(const xcb_generic_event_t* event, plat::Machine& machine)
{
    switch (event->response_type & ~0x80) {
    case XCB_MAP_REQUEST:
        mapRequested(reinterpret_cast<const xcb_map_request_event_t*>(event)->window, machine);
        return true;
    case XCB_CONFIGURE_REQUEST:
        configureRequested(*reinterpret_cast<const xcb_configure_request_event_t*>(event), machine);
        return true;
    case XCB_UNMAP_NOTIFY: {
        const auto* unmap = reinterpret_cast<const xcb_unmap_notify_event_t*>(event);
        // The server can report one unmapping twice, on the window and on its parent. Taking the
        // report where both fields agree counts it once.
        if (unmap->event != unmap->window || !adopted_.contains(unmap->window)) return false;
        // The machine's own unmapping of an icon or a hidden window is no withdrawal.
        if (frames_.consumeExpectedUnmap(unmap->window)) return true;
        // The frame set lets go of the client before the machine is told, and the same order is
        // kept when a window is destroyed.
        frames_.clientWithdrew(unmap->window);
        machine.changeHostWindow(unmap->window, plat::HostWindowChange{{}, {}, true});
        return true;
    }
    case XCB_DESTROY_NOTIFY: {
        const auto* destroyed = reinterpret_cast<const xcb_destroy_notify_event_t*>(event);
        if (!adopted_.contains(destroyed->window)) return false;
        adopted_.erase(destroyed->window);
        frames_.clientDestroyed(destroyed->window);
        machine.hostWindowGone(destroyed->window);
        return true;
    }
    case XCB_PROPERTY_NOTIFY: {
        const auto* property = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        if (!adopted_.contains(property->window)) return false;
        // Other property changes of an adopted window are swallowed: true is returned without a
        // word to the machine.
        if (property->atom == XCB_ATOM_WM_NAME || property->atom == x_.ewmh()->_NET_WM_NAME)
            machine.changeHostWindow(
                property->window,
                plat::HostWindowChange{clientTitle(x_, property->window), {}, {}});
        return true;
    }
    }
    return false;
}

// Picks the mildest way there is: the WM_DELETE_WINDOW message if the client understands it, else
// a terminate for a process the machine started, else cutting the client's connection to the
// server.
void HostPrograms::askToClose(xcb_window_t client)
{
    const int pid = pidOf(client);
    const bool started = processes_.contains(pid);
    if (supportsProtocol(x_, client, x_.atoms().wmDeleteWindow))
        sendProtocol(x_, client, x_.atoms().wmDeleteWindow);
    else if (started)
        processes_.at(pid).terminate();
    else
        xcb_kill_client(x_.xcb(), client);
    // A second request keeps the first time, so asking again does not put off the signals.
    // Processes the machine did not start get no entry and so are never signalled from poll.
    if (started && !closing_.contains(pid))
        closing_[pid] = Closing{std::chrono::steady_clock::now(), plat::CloseSignal::None};
}

void HostPrograms::poll(plat::Machine& machine)
{
    std::deque<xcb_window_t> requests;
    {
        std::lock_guard guard(lock_);
        // Emptied under the lock and worked through outside it, because askToClose waits for
        // replies from the server and closeWindow should not have to wait with it.
        requests.swap(closeRequests_);
    }
    for (xcb_window_t client : requests) askToClose(client);
    const auto now = std::chrono::steady_clock::now();
    for (auto it = processes_.begin(); it != processes_.end();) {
        const int pid = it->first;
        plat::HostProcess& process = it->second;
        if (std::optional<plat::HostExit> exit = process.exited()) {
            closing_.erase(pid);
            // Follows the shell's convention for a death by signal: SIGKILL, number 9, gives 137.
            const int code = exit->signal ? 128 + exit->signal : exit->exitCode;
            // The erase ends the life of the object that process refers to; what follows uses the
            // copies pid and code.
            it = processes_.erase(it);
            machine.hostProcessEnded(pid, code);
            continue;
        }
        if (auto closing = closing_.find(pid); closing != closing_.end()) {
            const auto since =
                std::chrono::duration_cast<std::chrono::milliseconds>(now - closing->second.asked);
            // The signal already sent is passed in and the new one stored after, which is how the
            // steps move on from None to Terminate to Kill over several polls.
            switch (plat::closeSignalDue(since, true, closing->second.sent)) {
            case plat::CloseSignal::None: break;
            case plat::CloseSignal::Terminate:
                process.terminate();
                closing->second.sent = plat::CloseSignal::Terminate;
                break;
            case plat::CloseSignal::Kill:
                process.kill();
                closing->second.sent = plat::CloseSignal::Kill;
                break;
            }
        }
        ++it;
    }
    // Sends the close messages written above, as nothing here waits for a reply that would push
    // them out.
    x_.flush();
}

void HostPrograms::endAll()
{
    if (x_.broken()) {
        processes_.clear(); // each is killed and reaped as it goes
        return;
    }
    for (xcb_window_t client : std::set<xcb_window_t>(adopted_)) askToClose(client);
    const auto asked = std::chrono::steady_clock::now();
    // Programs without a window were not reached by askToClose; this starts the clock for them
    // too, or they would never be signalled. Those already closing keep their earlier time.
    for (auto& [pid, process] : processes_)
        if (!closing_.contains(pid)) closing_[pid] = Closing{asked, plat::CloseSignal::None};
    x_.flush();
    // Blocks until the map is empty, relying on the signals to end a program that ignores the
    // message. The machine is not told of these ends, unlike in poll.
    while (!processes_.empty()) {
        for (auto it = processes_.begin(); it != processes_.end();) {
            if (it->second.exited()) {
                closing_.erase(it->first);
                it = processes_.erase(it);
                continue;
            }
            Closing& closing = closing_[it->first];
            const auto since = std::chrono::duration_cast<std::chrono::milliseconds>(
                std::chrono::steady_clock::now() - closing.asked);
            const plat::CloseSignal due = plat::closeSignalDue(since, true, closing.sent);
            if (due == plat::CloseSignal::Terminate) it->second.terminate();
            if (due == plat::CloseSignal::Kill) it->second.kill();
            if (due != plat::CloseSignal::None) closing.sent = due;
            ++it;
        }
        // The server's events are read and dropped meanwhile, so that it never waits for us.
        while (xcb_generic_event_t* event = xcb_poll_for_event(x_.xcb())) std::free(event);
        // Paces the loop at about 50 rounds a second; the signals can come late by one such round.
        usleep(20000);
    }
    adopted_.clear();
}

} // namespace x11
