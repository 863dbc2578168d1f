// The X connections behind the host clients' windows. The server hands each connection a range
// of ids (its resource base) and gives the range to a later connection once this one has gone,
// so a window's base names its connection only while another window of that base still stands.
// Each connection seen gets a number of its own and the moment its first top-level window was
// made, which the platform weighs against the process the server names for it: a process that
// started later did not open it.
#pragma once

#include "connection.h"

#include <cstdint>
#include <map>
#include <vector>

namespace x11 {

class ClientConnections {
  public:
    explicit ClientConnections(Connection& x);

    // A window made on the root (CreateNotify), and one destroyed.
    void created(xcb_window_t window);
    void destroyed(xcb_window_t window);

    struct Seen {
        uint64_t number = 0; // the same for the windows of one connection; 0: none given yet
        uint64_t since = 0;  // its first top-level window, on the host's boot clock (ns)
    };
    // The connection of a window that asks to be shown: that of the other windows of its base
    // when one of them still stands on the server, else a new one.
    Seen of(xcb_window_t window);

  private:
    struct Made {
        xcb_window_t window = 0;
        uint64_t at = 0; // on the boot clock
    };
    struct Known {
        Seen seen;
        std::vector<Made> windows; // a few of its top-level windows that may still stand
    };
    uint32_t baseOf(xcb_window_t window) const { return window & ~resourceMask_; }
    // Forgets the windows of the list (but `besides`) that the server no longer knows; true when
    // any is left.
    bool othersStand(std::vector<Made>& windows, xcb_window_t besides) const;

    Connection& x_;
    uint32_t resourceMask_ = 0;

    uint64_t nextNumber_ = 1;
    std::map<uint32_t, Known> bases_;
};

} // namespace x11
