/*
 * Drives plain X windows over an xcb connection of its own and waits, by running the machine's
 * display, until the results show. Requests that need no answer are only queued: map, setTitle,
 * resize and destroy may not reach the server until flush, or a query that waits for its reply,
 * sends them. The list of windows made here tells the client's own windows from others and is what
 * destroyAll works through. The wait functions alternate a check with a pump of the display and
 * call fail once a minute has passed.
 */
#include "x11_client.h"

#include "bench_world.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>

namespace bench {

namespace {

using Clock = std::chrono::steady_clock;

// The source indication of a pager's request, which the window manager always honours.
constexpr uint32_t kFromPager = 2;

} // namespace

OutsideClient::OutsideClient(const std::string& displayName)
    : c_(xcb_connect(displayName.c_str(), nullptr))
{
    if (xcb_connection_has_error(c_)) fail("the outside client cannot open " + displayName);
    screen_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data;
    netName_ = atom("_NET_WM_NAME");
    utf8_ = atom("UTF8_STRING");
    netActive_ = atom("_NET_ACTIVE_WINDOW");
    clientList_ = atom("_NET_CLIENT_LIST");
}

OutsideClient::~OutsideClient()
{
    // Closing the connection also makes the server destroy the windows the client still has.
    xcb_disconnect(c_);
}

xcb_window_t OutsideClient::map(const std::string& title)
{
    const xcb_window_t window = xcb_generate_id(c_);
    xcb_create_window(c_, XCB_COPY_FROM_PARENT, window, screen_->root, 0, 0, 120, 80, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen_->root_visual, 0, nullptr);
    // The title is queued ahead of the map request, and the server takes a connection's requests
    // in order, so the name is there when the window manager hears of the window.
    setTitle(window, title);
    xcb_map_window(c_, window);
    windows_.push_back(window);
    return window;
}

void OutsideClient::setTitle(xcb_window_t window, const std::string& title)
{
    // Format 8 makes the length a count of bytes, so size() also fits multi-byte UTF-8.
    xcb_change_property(c_, XCB_PROP_MODE_REPLACE, window, netName_, utf8_, 8,
                        uint32_t(title.size()), title.data());
}

void OutsideClient::resize(xcb_window_t window, int width, int height)
{
    // The values must stand in the order of the mask's bits, width before height.
    const uint32_t size[] = {uint32_t(width), uint32_t(height)};
    xcb_configure_window(c_, window, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, size);
}

void OutsideClient::activate(xcb_window_t window)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    // The event itself is sent to the root, where the window manager listens, so the window to
    // activate is named here.
    message.window = window;
    message.type = netActive_;
    message.data.data32[0] = kFromPager;
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(c_, 0, screen_->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    flush();
}

bool OutsideClient::framed(xcb_window_t window)
{
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c_, xcb_query_tree(c_, window), nullptr);
    // Without a reply, as for a window already destroyed, the answer is false.
    const bool inFrame = tree && tree->parent != screen_->root;
    std::free(tree);
    return inFrame;
}

std::vector<xcb_window_t> OutsideClient::rootWindows(xcb_atom_t property, uint32_t most)
{
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        c_, xcb_get_property(c_, 0, screen_->root, property, XCB_ATOM_WINDOW, 0, most), nullptr);
    std::vector<xcb_window_t> windows;
    if (reply) {
        const auto* listed = static_cast<const xcb_window_t*>(xcb_get_property_value(reply));
        // The length is in bytes and a window id takes four, so 12 bytes give 3 windows. A
        // property that is missing or of another type has length 0 and gives an empty list.
        windows.assign(listed, listed + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return windows;
}

xcb_window_t OutsideClient::activeWindow()
{
    const std::vector<xcb_window_t> active = rootWindows(netActive_, 1);
    return active.empty() ? xcb_window_t(XCB_NONE) : active.front();
}

xcb_window_t OutsideClient::otherClient()
{
    for (xcb_window_t listed : rootWindows(clientList_, 4096))
        if (std::find(windows_.begin(), windows_.end(), listed) == windows_.end()) return listed;
    return XCB_NONE;
}

void OutsideClient::destroy(xcb_window_t window)
{
    xcb_destroy_window(c_, window);
    // Forgotten here so that destroyAll does not destroy it a second time.
    std::erase(windows_, window);
}

void OutsideClient::destroyAll()
{
    for (xcb_window_t window : windows_) xcb_destroy_window(c_, window);
    windows_.clear();
    flush();
}

xcb_atom_t OutsideClient::atom(const char* name)
{
    // The 0 has the server create the atom if nobody has yet, so the client may connect before the
    // window manager has named it.
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        c_, xcb_intern_atom(c_, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return result;
}

void pumpUntilFramed(x11::LiveDisplay& display, OutsideClient& client, xcb_window_t window)
{
    const auto deadline = Clock::now() + std::chrono::minutes(1);
    while (!client.framed(window)) {
        if (Clock::now() > deadline) fail("a window was not framed within a minute");
        display.pump(1);
        if (display.broken()) fail("the X display " + display.displayName() + " went away");
    }
}

void pumpUntilActive(x11::LiveDisplay& display, OutsideClient& client, xcb_window_t window)
{
    const auto deadline = Clock::now() + std::chrono::minutes(1);
    while (client.activeWindow() != window) {
        if (Clock::now() > deadline) fail("a window did not become active within a minute");
        display.pump(1);
        if (display.broken()) fail("the X display " + display.displayName() + " went away");
    }
}

void untilNoHostWindow(x11::LiveDisplay& display, const plat::Machine& machine)
{
    const auto deadline = Clock::now() + std::chrono::minutes(1);
    const auto hostWindows = [&machine] {
        int count = 0;
        for (const plat::WindowView& window : machine.desktop().windows)
            if (window.hostClient) ++count;
        return count;
    };
    // Nothing in this loop sends the client's queue: a window removed with destroy needs a flush
    // before the call, which destroyAll does itself.
    while (hostWindows() > 0) {
        if (Clock::now() > deadline) fail("the client's windows did not go within a minute");
        display.pump(5);
    }
}

} // namespace bench
