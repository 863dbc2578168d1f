// A host program for the tests of real programs on the display: an X client that behaves well
// or badly as its options say, so that every fault of a real program can be played on purpose.
//
//   fault_client [--windows N] [--no-window] [--exit-after MS] [--exit-code N]
//                [--crash-after MS] [--ignore-delete] [--lie-pid N] [--size WxH]
//                [--min WxH] [--max WxH] [--title TEXT] [--long-title N] [--bad-title] [--icon]
//                [--shadow L,R,T,B] [--busy MS] [--startup-id]
//
// --startup-id names the start it came from on each window (_NET_STARTUP_ID, from its
// DESKTOP_STARTUP_ID), as GTK and Qt programs do, and single-instance programs for the start
// they were handed.
//
// --icon gives the window a _NET_WM_ICON of two images: 16 x 16 blue, and 48 x 48 red with a
// clear border of 8 pixels. --busy keeps the program at work on the CPU for MS milliseconds
// before each window after the first, the first already asked to be shown.
//
// --shadow draws the window's own frame with invisible margins around it, as a GTK program with
// client-side shadows does: no decorations in _MOTIF_WM_HINTS, and the margins in
// _GTK_FRAME_EXTENTS.
//
// It exits when one of its windows is asked to close (WM_DELETE_WINDOW), unless told to ignore it.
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

struct Options {
    int windows = 1;
    int exitAfterMs = -1;
    int exitCode = 0;
    int crashAfterMs = -1;
    bool ignoreDelete = false;
    bool icon = false;
    bool startupId = false;
    int liePid = 0;
    int busyMs = 0;
    int width = 200;
    int height = 150;
    int minWidth = 0, minHeight = 0, maxWidth = 0, maxHeight = 0;
    std::string title = "Fault Client";
    std::vector<uint32_t> shadow; // left, right, top, bottom
};

bool size(const char* text, int& width, int& height)
{
    return std::sscanf(text, "%dx%d", &width, &height) == 2;
}

bool parse(int argc, char** argv, Options& options)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        const auto needs = [&] {
            if (!value) std::fprintf(stderr, "fault_client: %s needs a value\n", argv[i]);
            ++i;
            return value != nullptr;
        };
        if (option == "--no-window")
            options.windows = 0;
        else if (option == "--icon")
            options.icon = true;
        else if (option == "--startup-id")
            options.startupId = true;
        else if (option == "--ignore-delete")
            options.ignoreDelete = true;
        else if (option == "--bad-title")
            options.title = "bad \xff\xfe title \xc3";
        else if (option == "--windows") {
            if (!needs()) return false;
            options.windows = std::atoi(value);
        } else if (option == "--exit-after") {
            if (!needs()) return false;
            options.exitAfterMs = std::atoi(value);
        } else if (option == "--exit-code") {
            if (!needs()) return false;
            options.exitCode = std::atoi(value);
        } else if (option == "--crash-after") {
            if (!needs()) return false;
            options.crashAfterMs = std::atoi(value);
        } else if (option == "--busy") {
            if (!needs()) return false;
            options.busyMs = std::atoi(value);
        } else if (option == "--lie-pid") {
            if (!needs()) return false;
            options.liePid = std::atoi(value);
        } else if (option == "--title") {
            if (!needs()) return false;
            options.title = value;
        } else if (option == "--long-title") {
            if (!needs()) return false;
            options.title.assign(std::size_t(std::atoi(value)), 'x');
        } else if (option == "--size") {
            if (!needs() || !size(value, options.width, options.height)) return false;
        } else if (option == "--min") {
            if (!needs() || !size(value, options.minWidth, options.minHeight)) return false;
        } else if (option == "--shadow") {
            options.shadow.assign(4, 0);
            if (!needs() ||
                std::sscanf(value, "%u,%u,%u,%u", &options.shadow[0], &options.shadow[1],
                            &options.shadow[2], &options.shadow[3]) != 4)
                return false;
        } else if (option == "--max") {
            if (!needs() || !size(value, options.maxWidth, options.maxHeight)) return false;
        } else {
            std::fprintf(stderr, "fault_client: unknown option %s\n", argv[i]);
            return false;
        }
    }
    return true;
}

xcb_window_t makeWindow(xcb_connection_t* c, xcb_screen_t* screen, const Options& options,
                        int index)
{
    const xcb_window_t window = xcb_generate_id(c);
    const uint32_t values[] = {screen->white_pixel,
                               XCB_EVENT_MASK_EXPOSURE | XCB_EVENT_MASK_STRUCTURE_NOTIFY};
    // X keeps a window's size within 16 bits; a larger ask is cut there, as a real program's is.
    const auto dimension = [](int value) {
        return uint16_t(value < 1 ? 1 : value > 65535 ? 65535 : value);
    };
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, dimension(options.width),
                      dimension(options.height), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      screen->root_visual, XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, values);
    std::string title = options.title;
    if (options.windows > 1) title += " " + std::to_string(index + 1);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, atom(c, "_NET_WM_NAME"),
                        atom(c, "UTF8_STRING"), 8, uint32_t(title.size()), title.data());
    xcb_icccm_set_wm_name(c, window, XCB_ATOM_STRING, 8, uint32_t(title.size()), title.data());
    static constexpr char kClass[] = "fault_client\0FaultClient"; // instance and class, each ended
    xcb_icccm_set_wm_class(c, window, sizeof kClass, kClass);
    xcb_atom_t protocols[] = {atom(c, "WM_DELETE_WINDOW")};
    xcb_icccm_set_wm_protocols(c, window, atom(c, "WM_PROTOCOLS"), 1, protocols);
    const uint32_t pid = options.liePid ? uint32_t(options.liePid) : uint32_t(getpid());
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, atom(c, "_NET_WM_PID"), XCB_ATOM_CARDINAL,
                        32, 1, &pid);
    if (const char* id = getenv("DESKTOP_STARTUP_ID"); options.startupId && id && *id)
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, atom(c, "_NET_STARTUP_ID"),
                            atom(c, "UTF8_STRING"), 8, uint32_t(strlen(id)), id);
    if (options.icon) {
        std::vector<uint32_t> icon = {16, 16};
        icon.insert(icon.end(), 16 * 16, 0xFF0000FF);
        icon.insert(icon.end(), {48, 48});
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 48; ++x)
                icon.push_back(x >= 8 && x < 40 && y >= 8 && y < 40 ? 0xFFFF0000 : 0x00000000);
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, atom(c, "_NET_WM_ICON"),
                            XCB_ATOM_CARDINAL, 32, uint32_t(icon.size()), icon.data());
    }
    xcb_size_hints_t hints{};
    if (options.minWidth || options.minHeight)
        xcb_icccm_size_hints_set_min_size(&hints, options.minWidth, options.minHeight);
    if (options.maxWidth || options.maxHeight)
        xcb_icccm_size_hints_set_max_size(&hints, options.maxWidth, options.maxHeight);
    xcb_icccm_set_wm_normal_hints(c, window, &hints);
    if (!options.shadow.empty()) {
        const uint32_t noDecorations[] = {1u << 1, 0, 0, 0, 0};
        const xcb_atom_t motif = atom(c, "_MOTIF_WM_HINTS");
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, motif, motif, 32, 5, noDecorations);
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, atom(c, "_GTK_FRAME_EXTENTS"),
                            XCB_ATOM_CARDINAL, 32, 4, options.shadow.data());
    }
    xcb_map_window(c, window);
    return window;
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!parse(argc, argv, options)) return 2;
    const ClientDisplay display = openClientDisplay("fault_client");
    xcb_connection_t* c = display.connection;
    xcb_screen_t* screen = display.screen;
    const xcb_atom_t deleteWindow = atom(c, "WM_DELETE_WINDOW");
    std::vector<xcb_window_t> windows;
    for (int i = 0; i < options.windows; ++i) {
        if (i > 0 && options.busyMs > 0) {
            xcb_flush(c);
            const auto until =
                std::chrono::steady_clock::now() + std::chrono::milliseconds(options.busyMs);
            while (std::chrono::steady_clock::now() < until) {
            }
        }
        windows.push_back(makeWindow(c, screen, options, i));
    }
    xcb_flush(c);

    const auto start = std::chrono::steady_clock::now();
    for (;;) {
        const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
                                 std::chrono::steady_clock::now() - start)
                                 .count();
        if (options.crashAfterMs >= 0 && elapsed >= options.crashAfterMs) std::abort();
        if (options.exitAfterMs >= 0 && elapsed >= options.exitAfterMs) {
            xcb_disconnect(c);
            return options.exitCode;
        }
        pollfd ready{xcb_get_file_descriptor(c), POLLIN, 0};
        poll(&ready, 1, 10);
        while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
            const uint8_t type = event->response_type & ~0x80;
            if (type == XCB_CLIENT_MESSAGE) {
                const auto* message = reinterpret_cast<xcb_client_message_event_t*>(event);
                if (message->data.data32[0] == deleteWindow && !options.ignoreDelete) {
                    std::free(event);
                    xcb_disconnect(c);
                    return options.exitCode;
                }
            }
            std::free(event);
        }
        if (xcb_connection_has_error(c)) {
            xcb_disconnect(c);
            return 3;
        }
    }
}
