/*
 * Acts as a bare window manager: it holds the redirect on the root, so a program's request to map
 * a window arrives as an event and the window stays unmapped until placeAndMap. Both restores
 * start processes, collect their windows from those events and end with a round trip to the
 * server. The processes and windows gather in two lists that endPrograms empties, so it has to run
 * between one restore and the next.
 */
#include "x11_floor.h"

#include <poll.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace bench {

namespace {

// Bounds each single wait, not a whole restore: the time starts anew for every window awaited.
constexpr auto kLongestWait = std::chrono::seconds(10);

} // namespace

PlainManager::PlainManager(const std::string& displayName) : displayName_(displayName)
{
    x_ = xcb_connect(displayName.c_str(), nullptr);
    if (xcb_connection_has_error(x_)) fail("cannot open the X display " + displayName);
    root_ = xcb_setup_roots_iterator(xcb_get_setup(x_)).data->root;
    const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT;
    // The server grants the redirect to one client at a time. The checked request brings its
    // refusal back here instead of as a later event.
    xcb_generic_error_t* refused = xcb_request_check(
        x_, xcb_change_window_attributes_checked(x_, root_, XCB_CW_EVENT_MASK, &events));
    if (refused) {
        std::free(refused);
        fail("another window manager runs on the X display " + displayName);
    }
}

PlainManager::~PlainManager()
{
    processes_.clear(); // each one still running is killed and reaped
    xcb_disconnect(x_);
}

xcb_window_t PlainManager::awaitMapRequest()
{
    // Sends what is still queued, such as the placing of the window before, since the wait below
    // sends nothing.
    xcb_flush(x_);
    const auto deadline = std::chrono::steady_clock::now() + kLongestWait;
    while (std::chrono::steady_clock::now() < deadline) {
        if (xcb_connection_has_error(x_)) fail("the X display " + displayName_ + " went away");
        xcb_generic_event_t* event = xcb_poll_for_event(x_);
        if (!event) {
            // Sleeps until the server sends something, but at most 100 ms, so that the deadline
            // and a lost connection are still noticed.
            pollfd ready{xcb_get_file_descriptor(x_), POLLIN, 0};
            ::poll(&ready, 1, 100);
            continue;
        }
        xcb_window_t window = 0;
        // The top bit only marks an event sent by another client, so it is masked off: 148 counts
        // as 20, a map request. Other events are dropped.
        if ((event->response_type & ~0x80) == XCB_MAP_REQUEST)
            window = reinterpret_cast<const xcb_map_request_event_t*>(event)->window;
        std::free(event);
        if (window) return window;
    }
    fail("no window asked to be mapped on " + displayName_);
}

void PlainManager::waitForServer()
{
    // The answer itself is unused: the server handles a connection's requests in order, so once it
    // replies, all those before it are done.
    std::free(xcb_get_input_focus_reply(x_, xcb_get_input_focus(x_), nullptr));
}

void PlainManager::start(const std::filesystem::path& program)
{
    plat::HostLaunch launch;
    launch.program = program;
    launch.display = displayName_;
    launch.workingDirectory = program.parent_path();
    plat::HostStart started = plat::startHostProcess(launch);
    if (!started.process) fail("cannot start " + program.string() + ": " + started.error);
    processes_.push_back(std::move(*started.process));
}

void PlainManager::placeAndMap(xcb_window_t window, const plat::Rect& r)
{
    // Right and bottom are exclusive: {40, 30, 340, 230} becomes position 40, 30 and size 300 x
    // 200.
    const uint32_t values[] = {uint32_t(r.left), uint32_t(r.top), uint32_t(r.right - r.left),
                               uint32_t(r.bottom - r.top)};
    xcb_configure_window(x_, window,
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                             XCB_CONFIG_WINDOW_HEIGHT,
                         values);
    xcb_map_window(x_, window);
}

void PlainManager::restore(const std::filesystem::path& program,
                           const std::vector<RecordedWindow>& plan)
{
    for (std::size_t i = 0; i < plan.size(); ++i) {
        start(program);
        // Waiting before the next start keeps windows_[i] paired with plan[i], provided each
        // program asks for one window.
        windows_.push_back(awaitMapRequest());
    }
    for (std::size_t i = 0; i < plan.size(); ++i) placeAndMap(windows_[i], plan[i].rect);
    waitForServer();
}

void PlainManager::restoreAllAtOnce(const std::vector<std::filesystem::path>& programs,
                                    const std::vector<RecordedWindow>& plan)
{
    for (const std::filesystem::path& program : programs) start(program);
    for (std::size_t i = 0; i < plan.size(); ++i) {
        windows_.push_back(awaitMapRequest());
        placeAndMap(windows_.back(), plan[i].rect);
    }
    waitForServer();
}

int PlainManager::mapped() const
{
    int viewable = 0;
    for (xcb_window_t window : windows_) {
        xcb_get_window_attributes_reply_t* attributes =
            xcb_get_window_attributes_reply(x_, xcb_get_window_attributes(x_, window), nullptr);
        // A window that has gone gives no attributes and is not counted.
        if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE) ++viewable;
        std::free(attributes);
    }
    return viewable;
}

void PlainManager::endPrograms()
{
    // All are told to end before any is waited for, so that they end side by side.
    for (plat::HostProcess& process : processes_) process.terminate();
    for (plat::HostProcess& process : processes_) process.wait();
    processes_.clear();
    windows_.clear();
    // The server takes the windows of a client that went in its own time.
    const auto deadline = std::chrono::steady_clock::now() + kLongestWait;
    while (std::chrono::steady_clock::now() < deadline) {
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(x_, xcb_query_tree(x_, root_), nullptr);
        const int children = tree ? xcb_query_tree_children_length(tree) : 0;
        std::free(tree);
        // Counts every child of the root, mapped or not. The events drained afterwards would
        // otherwise hand an old map request to the next restore.
        if (children == 0) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    while (xcb_generic_event_t* event = xcb_poll_for_event(x_)) std::free(event);
}

} // namespace bench
