// A client of the display that asks what another program, a pager or a script may ask of the
// window manager, for the tests to play hostile and careless clients:
//
//   hostile_client iconify WINDOW    WM_CHANGE_STATE to IconicState, as ICCCM's clients ask
//   hostile_client maximize WINDOW   _NET_WM_STATE: add both maximized states
//   hostile_client activate WINDOW   _NET_ACTIVE_WINDOW, as a pager asks
//   hostile_client window [--at X Y] [--size WxH] [--flash] TITLE
//       a window of its own titled TITLE (\xHH stands for any byte), at X Y as the user asked
//       when --at is given (any 16-bit place); it runs until the window is asked to close
//       (WM_DELETE_WINDOW), or with --flash until its window is on the screen.
//
// WINDOW is a window id in any base (0x... as xdotool prints it).
#include "client_display.h"

#include <xcb/xcb.h>
#include <xcb/xcb_icccm.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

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

struct WindowOptions {
    bool placed = false;
    int x = 0, y = 0;
    int width = 200, height = 150;
    bool flash = false;
    std::string title;
};

int runWindow(xcb_connection_t* c, xcb_screen_t* screen, const WindowOptions& options)
{
    const xcb_window_t window = xcb_generate_id(c);
    const uint32_t values[] = {screen->white_pixel, XCB_EVENT_MASK_STRUCTURE_NOTIFY};
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, int16_t(options.x),
                      int16_t(options.y), uint16_t(options.width), uint16_t(options.height), 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                      XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, values);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, atom(c, "_NET_WM_NAME"),
                        atom(c, "UTF8_STRING"), 8, uint32_t(options.title.size()),
                        options.title.data());
    xcb_icccm_set_wm_name(c, window, XCB_ATOM_STRING, 8, uint32_t(options.title.size()),
                          options.title.data());
    xcb_atom_t protocols[] = {atom(c, "WM_DELETE_WINDOW")};
    xcb_icccm_set_wm_protocols(c, window, atom(c, "WM_PROTOCOLS"), 1, protocols);
    xcb_size_hints_t hints{};
    if (options.placed) xcb_icccm_size_hints_set_position(&hints, 1, options.x, options.y);
    xcb_icccm_set_wm_normal_hints(c, window, &hints);
    xcb_map_window(c, window);
    xcb_flush(c);
    while (xcb_generic_event_t* event = xcb_wait_for_event(c)) {
        const uint8_t type = event->response_type & ~0x80;
        const bool mapped = type == XCB_MAP_NOTIFY;
        const bool closed =
            type == XCB_CLIENT_MESSAGE &&
            reinterpret_cast<xcb_client_message_event_t*>(event)->data.data32[0] == protocols[0];
        std::free(event);
        if ((mapped && options.flash) || closed) break;
    }
    xcb_disconnect(c);
    return 0;
}

int usage()
{
    std::fprintf(stderr, "usage: hostile_client iconify|maximize|activate WINDOW\n"
                         "       hostile_client window [--at X Y] [--size WxH] [--flash] TITLE\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) return usage();
    const std::string_view command = argv[1];
    const ClientDisplay display = openClientDisplay("hostile_client");
    xcb_connection_t* c = display.connection;
    xcb_screen_t* screen = display.screen;

    if (command == "window") {
        WindowOptions options;
        for (int i = 2; i < argc; ++i) {
            const std::string_view option = argv[i];
            if (option == "--at" && i + 2 < argc) {
                options.placed = true;
                options.x = std::atoi(argv[++i]);
                options.y = std::atoi(argv[++i]);
            } else if (option == "--size" && i + 1 < argc) {
                if (std::sscanf(argv[++i], "%dx%d", &options.width, &options.height) != 2)
                    return usage();
            } else if (option == "--flash") {
                options.flash = true;
            } else {
                options.title = bytesOf(option);
            }
        }
        return runWindow(c, screen, options);
    }
    const xcb_window_t window = xcb_window_t(std::strtoul(argv[2], nullptr, 0));
    if (command == "iconify")
        ask(c, screen, window, "WM_CHANGE_STATE", XCB_ICCCM_WM_STATE_ICONIC);
    else if (command == "maximize")
        ask(c, screen, window, "_NET_WM_STATE", 1 /* add */,
            atom(c, "_NET_WM_STATE_MAXIMIZED_VERT"), atom(c, "_NET_WM_STATE_MAXIMIZED_HORZ"));
    else if (command == "activate")
        ask(c, screen, window, "_NET_ACTIVE_WINDOW", 2 /* a pager */);
    else
        return usage();
    // The request has reached the server once a round trip after it is answered.
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    xcb_disconnect(c);
    return 0;
}
