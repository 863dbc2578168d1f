// One connection to an X server, with the atoms the window manager speaks and the EWMH and
// ICCCM helpers of xcb. Everything X goes through here on the host's main thread.
#pragma once

#include "reply.h"

#include <xcb/xcb.h>
#include <xcb/xcb_ewmh.h>

#include <memory>
#include <string>

namespace x11 {

struct Atoms {
    xcb_atom_t wmProtocols = 0;
    xcb_atom_t wmDeleteWindow = 0;
    xcb_atom_t wmTakeFocus = 0;
    xcb_atom_t wmState = 0;
    xcb_atom_t wmChangeState = 0;
    xcb_atom_t endSession = 0; // the request of `dorvalet x11 end`
    xcb_atom_t utf8String = 0;
    xcb_atom_t motifWmHints = 0;    // a program's wish for decorations, from the Motif days
    xcb_atom_t gtkFrameExtents = 0; // the invisible margins a program draws around its window
    xcb_atom_t netStartupId = 0;    // the startup notification's id of the start it came from
};

class Connection {
  public:
    // Opens the display (":1"); nullptr with the reason in `error` when it cannot.
    static std::unique_ptr<Connection> open(const std::string& displayName, std::string& error);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    xcb_connection_t* xcb() const { return connection_; }
    xcb_ewmh_connection_t* ewmh() { return &ewmh_; }
    xcb_screen_t* screen() const { return screen_; }
    xcb_window_t root() const { return screen_->root; }
    xcb_visualtype_t* visual() const { return visual_; }
    const Atoms& atoms() const { return atoms_; }
    const std::string& name() const { return name_; }
    int fd() const { return xcb_get_file_descriptor(connection_); }
    // True once the server has gone away or the connection broke.
    bool broken() const { return xcb_connection_has_error(connection_) != 0; }
    void flush() const { xcb_flush(connection_); }
    // Returns once the server has carried out every request sent so far.
    void roundTrip() const;
    xcb_atom_t atom(const char* name) const;

  private:
    Connection() = default;
    xcb_connection_t* connection_ = nullptr;
    xcb_screen_t* screen_ = nullptr;
    xcb_visualtype_t* visual_ = nullptr;
    xcb_ewmh_connection_t ewmh_{};
    bool ewmhReady_ = false;
    Atoms atoms_;
    std::string name_;
};

} // namespace x11
