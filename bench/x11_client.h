// A client of the display started outside the machine: a second connection of the benchmark's
// process, so that its windows belong to one program the machine did not start. It maps, names,
// sizes, activates and destroys windows as a careless or busy client does.
#pragma once

#include "display.h"
#include "machine.h"

#include <xcb/xcb.h>

#include <string>
#include <vector>

namespace bench {

class OutsideClient {
  public:
    explicit OutsideClient(const std::string& displayName);
    ~OutsideClient();
    OutsideClient(const OutsideClient&) = delete;
    OutsideClient& operator=(const OutsideClient&) = delete;

    xcb_window_t map(const std::string& title);
    void setTitle(xcb_window_t window, const std::string& title);
    void resize(xcb_window_t window, int width, int height);
    // Asks, as a pager does for the person, that the window be the active one.
    void activate(xcb_window_t window);
    void flush() { xcb_flush(c_); }
    // True once the window manager has put the window into a frame.
    bool framed(xcb_window_t window);
    // The window that the window manager says is active.
    xcb_window_t activeWindow();
    // The first of the window manager's _NET_CLIENT_LIST that is none of this client's.
    xcb_window_t otherClient();
    void destroy(xcb_window_t window);
    void destroyAll();

  private:
    xcb_atom_t atom(const char* name);
    // The windows a property of the root lists, at most `most` of them.
    std::vector<xcb_window_t> rootWindows(xcb_atom_t property, uint32_t most);

    xcb_connection_t* c_;
    xcb_screen_t* screen_ = nullptr;
    xcb_atom_t netName_ = 0;
    xcb_atom_t utf8_ = 0;
    xcb_atom_t netActive_ = 0;
    xcb_atom_t clientList_ = 0;
    std::vector<xcb_window_t> windows_;
};

// Runs the display until the window is framed; gives up after a minute.
void pumpUntilFramed(x11::LiveDisplay& display, OutsideClient& client, xcb_window_t window);

// Runs the display until the window manager says the window is active; gives up after a minute.
void pumpUntilActive(x11::LiveDisplay& display, OutsideClient& client, xcb_window_t window);

// Runs the display until the machine has heard that every host client's window went.
void untilNoHostWindow(x11::LiveDisplay& display, const plat::Machine& machine);

} // namespace bench
