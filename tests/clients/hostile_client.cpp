// A hostile or careless X client for the tests of the display: it does to the window manager
// what any client of a display may do, on purpose, so that each case can be played on Xvfb.
//
//   hostile_client iconify WINDOW    WM_CHANGE_STATE to IconicState, as ICCCM's clients ask
//   hostile_client maximize WINDOW   _NET_WM_STATE: add both maximized states
//   hostile_client activate WINDOW   _NET_ACTIVE_WINDOW, as a pager asks
//   hostile_client unmap WINDOW      unmaps another client's window (the machine's own frames)
//   hostile_client destroy WINDOW    destroys it
//   hostile_client window [--at X Y] [--size WxH] [--flash] [--windows N] [--map-after MS]
//                  [--take-id-of TITLE] [--recreate-after MS] [--reparent-away-after MS]
//                  [--into-root] [--map-again-after MS] [--title-storm N] [--configure-storm N]
//                  [--claim-pid PID] [--no-close-protocol] [--orphan] [--fork-when-framed]
//                  [--ask-forever] TITLE
//
// WINDOW is a window id in any base (0x... as xdotool prints it).
//
// `window` shows windows of its own titled TITLE (\xHH stands for any byte; with --windows N
// they are numbered), at X Y as the user asked when --at is given (any 16-bit place). It runs
// until one of its windows is asked to close (WM_DELETE_WINDOW), or with --flash until its window
// is on the screen.
//
// --take-id-of cuts the client of the window named TITLE off the display (XKillClient, as xkill
// does) and connects again until the server gives it that client's ids, so that its window has
// the very id of the window that went. --recreate-after destroys its window once the window
// manager framed it and makes one of the same id at once; --reparent-away-after puts its window
// into a window of its own (or with --into-root on the root), as a program that embeds it would,
// and --map-again-after maps it there again. The storms begin once the window is framed: the
// title changed N times as fast as the connection takes it (the last one is TITLE), or its size
// asked N times (the last one is WxH).
//
// Lies and forks: --claim-pid puts PID into its windows' _NET_WM_PID instead of its own;
// --no-close-protocol leaves WM_DELETE_WINDOW out of WM_PROTOCOLS, so that it cannot be asked to
// close. --orphan connects, then forks: the process that opened the connection exits at once,
// and its child makes the windows, so that the server names a process that has gone.
// --fork-when-framed forks once its first window is framed: the parent exits, and the child
// keeps the connection and the windows.
//
// --ask-forever answers every request to close with a new window of its own, "Question N", as
// a program that keeps asking the person would, and never ends by itself.
#include "client_display.h"

#include <xcb/xcb.h>
#include <xcb/xcb_icccm.h>

#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
    std::string title = "Hostile";
    bool placed = false;
    int x = 0, y = 0;
    bool flash = false;
    int width = 200;
    int height = 150;
    int windows = 1;
    int mapAfterMs = 0;
    std::string takeIdOf;
    int recreateAfterMs = -1;
    int reparentAwayAfterMs = -1;
    bool intoRoot = false;
    int mapAgainAfterMs = -1;
    int titleStorm = 0;
    int configureStorm = 0;
    int claimPid = 0;
    bool noCloseProtocol = false;
    bool orphan = false;
    bool forkWhenFramed = false;
    bool askForever = false;
};

// TITLE with each \xHH as its byte.
std::string bytesOf(std::string_view text)
{
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 3 < text.size() && text[i + 1] == 'x') {
            bytes += char(std::strtol(std::string(text.substr(i + 2, 2)).c_str(), nullptr, 16));
            i += 3;
        } else {
            bytes += text[i];
        }
    }
    return bytes;
}

// The options of `window`, from argv[2] on; the one word that is no option is the title.
bool parse(int argc, char** argv, Options& o)
{
    for (int i = 2; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (option == "--into-root") {
            o.intoRoot = true;
            continue;
        }
        if (option == "--flash") {
            o.flash = true;
            continue;
        }
        if (option == "--no-close-protocol" || option == "--orphan" ||
            option == "--fork-when-framed" || option == "--ask-forever") {
            bool& flag = option == "--orphan"             ? o.orphan
                         : option == "--fork-when-framed" ? o.forkWhenFramed
                         : option == "--ask-forever"      ? o.askForever
                                                          : o.noCloseProtocol;
            flag = true;
            continue;
        }
        if (option.substr(0, 2) != "--") {
            o.title = bytesOf(option);
            continue;
        }
        if (option == "--at") {
            if (i + 2 >= argc) return false;
            o.placed = true;
            o.x = std::atoi(argv[++i]);
            o.y = std::atoi(argv[++i]);
            continue;
        }
        if (i + 1 >= argc) {
            std::fprintf(stderr, "hostile_client: %s needs a value\n", argv[i]);
            return false;
        }
        const char* value = argv[++i];
        const int number = std::atoi(value);
        if (option == "--size") {
            if (std::sscanf(value, "%dx%d", &o.width, &o.height) != 2) return false;
        } else if (option == "--windows")
            o.windows = number;
        else if (option == "--map-after")
            o.mapAfterMs = number;
        else if (option == "--take-id-of")
            o.takeIdOf = value;
        else if (option == "--recreate-after")
            o.recreateAfterMs = number;
        else if (option == "--reparent-away-after")
            o.reparentAwayAfterMs = number;
        else if (option == "--map-again-after")
            o.mapAgainAfterMs = number;
        else if (option == "--title-storm")
            o.titleStorm = number;
        else if (option == "--configure-storm")
            o.configureStorm = number;
        else if (option == "--claim-pid")
            o.claimPid = number;
        else {
            std::fprintf(stderr, "hostile_client: unknown option %s\n", argv[i - 1]);
            return false;
        }
    }
    return true;
}

void roundTrip(xcb_connection_t* c)
{
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

xcb_screen_t* screenOf(xcb_connection_t* c)
{
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data;
}

std::string nameOf(xcb_connection_t* c, xcb_window_t window)
{
    const xcb_get_property_cookie_t asked =
        xcb_get_property(c, 0, window, atom(c, "_NET_WM_NAME"), XCB_GET_PROPERTY_TYPE_ANY, 0, 256);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(c, asked, nullptr);
    std::string name;
    if (reply)
        name.assign(static_cast<const char*>(xcb_get_property_value(reply)),
                    std::size_t(xcb_get_property_value_length(reply)));
    std::free(reply);
    return name;
}

// The window of that title among the root's children and theirs (a client the window manager
// took in stands on the root until it is framed, then in its frame), or 0.
xcb_window_t windowNamed(xcb_connection_t* c, xcb_window_t parent, const std::string& title,
                         int depth)
{
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, parent), nullptr);
    if (!tree) return 0;
    const xcb_window_t* children = xcb_query_tree_children(tree);
    xcb_window_t found = 0;
    for (int i = 0; i < xcb_query_tree_children_length(tree) && !found; ++i)
        if (nameOf(c, children[i]) == title)
            found = children[i];
        else if (depth > 0)
            found = windowNamed(c, children[i], title, depth - 1);
    std::free(tree);
    return found;
}

// Kills the client of the window named `title`, then connects until the server gives this
// process that client's ids. The connections that got other ids stay open, so that each try
// takes another slot of the server.
xcb_connection_t* takeIdsOf(const std::string& title, xcb_window_t& taken)
{
    xcb_connection_t* first = xcb_connect(nullptr, nullptr);
    taken =
        xcb_connection_has_error(first) ? 0 : windowNamed(first, screenOf(first)->root, title, 1);
    if (!taken) {
        std::fprintf(stderr, "hostile_client: no window is named \"%s\"\n", title.c_str());
        xcb_disconnect(first);
        return nullptr;
    }
    const uint32_t mask = xcb_get_setup(first)->resource_id_mask;
    xcb_kill_client(first, taken);
    roundTrip(first);
    std::vector<xcb_connection_t*> others{first};
    xcb_connection_t* found = nullptr;
    for (int attempt = 0; attempt < 64 && !found; ++attempt) {
        xcb_connection_t* c = xcb_connect(nullptr, nullptr);
        if (!xcb_connection_has_error(c) && (taken & ~mask) == xcb_get_setup(c)->resource_id_base)
            found = c;
        else
            others.push_back(c);
        if (xcb_connection_has_error(c)) break;
    }
    for (xcb_connection_t* other : others) xcb_disconnect(other);
    if (!found)
        std::fprintf(stderr, "hostile_client: the server gave the ids of \"%s\" to no connection\n",
                     title.c_str());
    return found;
}

struct Client {
    xcb_connection_t* c = nullptr;
    xcb_screen_t* screen = nullptr;
    Options options;
    std::vector<xcb_window_t> windows;
};

void setTitle(const Client& client, xcb_window_t window, const std::string& title)
{
    xcb_change_property(client.c, XCB_PROP_MODE_REPLACE, window, atom(client.c, "_NET_WM_NAME"),
                        atom(client.c, "UTF8_STRING"), 8, uint32_t(title.size()), title.data());
}

void makeWindow(const Client& client, xcb_window_t window, const std::string& title)
{
    xcb_connection_t* c = client.c;
    const uint32_t values[] = {client.screen->white_pixel,
                               XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_EXPOSURE};
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, client.screen->root,
                      int16_t(client.options.x), int16_t(client.options.y),
                      uint16_t(client.options.width), uint16_t(client.options.height), 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, client.screen->root_visual,
                      XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, values);
    setTitle(client, window, title);
    xcb_icccm_set_wm_name(c, window, XCB_ATOM_STRING, 8, uint32_t(title.size()), title.data());
    static constexpr char kClass[] = "hostile_client\0HostileClient";
    xcb_icccm_set_wm_class(c, window, sizeof kClass, kClass);
    xcb_atom_t protocols[] = {atom(c, "WM_DELETE_WINDOW")};
    if (!client.options.noCloseProtocol)
        xcb_icccm_set_wm_protocols(c, window, atom(c, "WM_PROTOCOLS"), 1, protocols);
    xcb_size_hints_t hints{};
    if (client.options.placed)
        xcb_icccm_size_hints_set_position(&hints, 1, client.options.x, client.options.y);
    xcb_icccm_set_wm_normal_hints(c, window, &hints);
    const uint32_t pid = uint32_t(client.options.claimPid ? client.options.claimPid : getpid());
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, atom(c, "_NET_WM_PID"), XCB_ATOM_CARDINAL,
                        32, 1, &pid);
}

void titleStorm(const Client& client, xcb_window_t window)
{
    for (int i = 0; i < client.options.titleStorm; ++i)
        setTitle(client, window, "Storm " + std::to_string(i));
    setTitle(client, window, client.options.title);
    xcb_flush(client.c);
}

void configureStorm(const Client& client, xcb_window_t window)
{
    for (int i = 0; i < client.options.configureStorm; ++i) {
        const uint32_t size[] = {uint32_t(100 + i % 300), uint32_t(80 + i % 200)};
        xcb_configure_window(client.c, window, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
                             size);
    }
    const uint32_t size[] = {uint32_t(client.options.width), uint32_t(client.options.height)};
    xcb_configure_window(client.c, window, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
                         size);
    xcb_flush(client.c);
}

// A request to the window manager: a client message to the root about the window.
void ask(xcb_connection_t* c, xcb_screen_t* screen, xcb_window_t window, const char* type,
         uint32_t d0, uint32_t d1 = 0, uint32_t d2 = 0)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atom(c, type);
    message.data.data32[0] = d0;
    message.data.data32[1] = d1;
    message.data.data32[2] = d2;
    xcb_send_event(c, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
}

// Acts on another client's window; false for a command it does not know.
bool actOnAnother(std::string_view command, xcb_window_t window)
{
    const ClientDisplay display = openClientDisplay("hostile_client");
    xcb_connection_t* c = display.connection;
    if (command == "iconify")
        ask(c, display.screen, window, "WM_CHANGE_STATE", XCB_ICCCM_WM_STATE_ICONIC);
    else if (command == "maximize")
        ask(c, display.screen, window, "_NET_WM_STATE", 1 /* add */,
            atom(c, "_NET_WM_STATE_MAXIMIZED_VERT"), atom(c, "_NET_WM_STATE_MAXIMIZED_HORZ"));
    else if (command == "activate")
        ask(c, display.screen, window, "_NET_ACTIVE_WINDOW", 2 /* a pager */);
    else if (command == "unmap")
        xcb_unmap_window(c, window);
    else if (command == "destroy")
        xcb_destroy_window(c, window);
    else {
        xcb_disconnect(c);
        return false;
    }
    // The request has reached the server once a round trip after it is answered.
    roundTrip(c);
    xcb_disconnect(c);
    return true;
}

long msSince(Clock::time_point start)
{
    return long(
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
}

// What happens to the first window once the window manager framed it, in order.
struct Acts {
    Clock::time_point framedAt;
    bool framed = false;
    bool recreated = false;
    bool reparented = false;
    bool mappedAgain = false;
};

void act(Client& client, Acts& acts)
{
    const Options& o = client.options;
    const xcb_window_t window = client.windows.front();
    const long since = msSince(acts.framedAt);
    if (o.recreateAfterMs >= 0 && !acts.recreated && since >= o.recreateAfterMs) {
        acts.recreated = true;
        // The same id at once: the server has freed it when the destruction is carried out.
        xcb_destroy_window(client.c, window);
        makeWindow(client, window, o.title);
        xcb_map_window(client.c, window);
    }
    if (o.reparentAwayAfterMs >= 0 && !acts.reparented && since >= o.reparentAwayAfterMs) {
        acts.reparented = true;
        xcb_window_t parent = client.screen->root;
        if (!o.intoRoot) {
            parent = xcb_generate_id(client.c);
            xcb_create_window(client.c, XCB_COPY_FROM_PARENT, parent, client.screen->root, 0, 0,
                              uint16_t(o.width), uint16_t(o.height), 0,
                              XCB_WINDOW_CLASS_INPUT_OUTPUT, client.screen->root_visual, 0,
                              nullptr);
        }
        xcb_unmap_window(client.c, window);
        xcb_reparent_window(client.c, window, parent, 0, 0);
    }
    if (o.mapAgainAfterMs >= 0 && acts.reparented && !acts.mappedAgain &&
        since >= o.reparentAwayAfterMs + o.mapAgainAfterMs) {
        acts.mappedAgain = true;
        xcb_map_window(client.c, window);
    }
    xcb_flush(client.c);
}

// True when the event asks the program to end.
bool take(Client& client, xcb_generic_event_t* event, Acts& acts)
{
    const uint8_t type = event->response_type & ~0x80;
    if (type == XCB_MAP_NOTIFY && client.options.flash) return true;
    if (type == XCB_REPARENT_NOTIFY && !acts.framed) {
        const auto* reparent = reinterpret_cast<xcb_reparent_notify_event_t*>(event);
        if (reparent->parent != client.screen->root && reparent->window == client.windows.front()) {
            acts.framed = true;
            acts.framedAt = Clock::now();
            // The parent goes; the child carries the connection on.
            if (client.options.forkWhenFramed && fork() > 0) _exit(0);
            if (client.options.titleStorm) titleStorm(client, reparent->window);
            if (client.options.configureStorm) configureStorm(client, reparent->window);
        }
    }
    if (type == XCB_CLIENT_MESSAGE) {
        const auto* message = reinterpret_cast<xcb_client_message_event_t*>(event);
        const bool closeAsked = message->data.data32[0] == atom(client.c, "WM_DELETE_WINDOW");
        if (closeAsked && client.options.askForever) {
            const xcb_window_t question = xcb_generate_id(client.c);
            makeWindow(client, question, "Question " + std::to_string(client.windows.size()));
            client.windows.push_back(question);
            xcb_map_window(client.c, question);
            xcb_flush(client.c);
            return false;
        }
        return closeAsked;
    }
    return false;
}

int usage()
{
    std::fprintf(stderr, "usage: hostile_client iconify|maximize|activate|unmap|destroy WINDOW\n"
                         "       hostile_client window [OPTIONS] TITLE\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) return usage();
    const std::string_view command = argv[1];
    if (command != "window")
        return actOnAnother(command, xcb_window_t(std::strtoul(argv[2], nullptr, 0))) ? 0 : usage();
    Client client;
    if (!parse(argc, argv, client.options)) return usage();
    const Options& o = client.options;
    xcb_window_t taken = 0;
    client.c = o.takeIdOf.empty() ? xcb_connect(nullptr, nullptr) : takeIdsOf(o.takeIdOf, taken);
    if (!client.c || xcb_connection_has_error(client.c)) {
        std::fprintf(stderr, "hostile_client: cannot open the display\n");
        if (client.c) xcb_disconnect(client.c);
        return 1;
    }
    client.screen = screenOf(client.c);
    if (o.orphan) {
        const pid_t parent = getpid();
        if (fork() > 0) _exit(0);
        while (getppid() == parent) usleep(1000);
    }
    for (int i = 0; i < o.windows; ++i) {
        const xcb_window_t window = i == 0 && taken ? taken : xcb_generate_id(client.c);
        // A storm of titles ends with the title given: the window has another one until then.
        const std::string title = o.titleStorm    ? std::string("Calm")
                                  : o.windows > 1 ? o.title + " " + std::to_string(i + 1)
                                                  : o.title;
        makeWindow(client, window, title);
        client.windows.push_back(window);
    }
    if (o.mapAfterMs > 0) {
        xcb_flush(client.c);
        usleep(useconds_t(o.mapAfterMs) * 1000);
    }
    for (xcb_window_t window : client.windows) xcb_map_window(client.c, window);
    xcb_flush(client.c);

    Acts acts;
    for (;;) {
        pollfd ready{xcb_get_file_descriptor(client.c), POLLIN, 0};
        poll(&ready, 1, 10);
        while (xcb_generic_event_t* event = xcb_poll_for_event(client.c)) {
            const bool end = take(client, event, acts);
            std::free(event);
            if (end) {
                xcb_disconnect(client.c);
                return 0;
            }
        }
        if (acts.framed) act(client, acts);
        if (xcb_connection_has_error(client.c)) {
            xcb_disconnect(client.c);
            return 3;
        }
    }
}
