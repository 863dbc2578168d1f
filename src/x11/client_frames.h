// Host clients framed in windows of the machine's own: a client is reparented into its frame,
// placed inside it by the platform's frame geometry (host_frame.h: the frame of its window's kind,
// less the invisible margins the client draws around itself), shown while its window is
// shown and not an icon, and given back to the root when its window goes. The unmappings the
// machine makes itself are counted, so that they are not taken for the client's withdrawal.
//
// The server gives a gone client's id to the next window made: a client is known here by its id
// and the machine window that framed it, so that the old frame, destroyed after the new one was
// made, lets go of nothing that is not its own.
#pragma once

#include "connection.h"

#include "host_frame.h"
#include "views.h"

#include <cstdint>
#include <map>
#include <set>

namespace x11 {

class ClientFrames {
  public:
    explicit ClientFrames(Connection& x) : x_(x) {}

    // Takes the client of a new machine window into its frame.
    void frame(xcb_window_t client, xcb_window_t frameWindow, uint16_t hwnd,
               const plat::Rect& bounds, const plat::WindowView& view);
    // Sizes the client to its frame's bounds, unless its window is an icon.
    void place(xcb_window_t client, const plat::Rect& bounds, const plat::WindowView& view);
    // Maps or unmaps the client as its window shows.
    void show(xcb_window_t client, const plat::Rect& bounds, const plat::WindowView& view);
    // The window hwnd went: its client goes back to the root where its frame stood.
    void release(xcb_window_t client, uint16_t hwnd, const plat::Rect& bounds);
    // Tells the client where it stands, as ICCCM asks after a request that changed nothing.
    void confirmGeometry(xcb_window_t client, const plat::Rect& bounds);
    // The client declared other invisible margins (_GTK_FRAME_EXTENTS): it is placed anew.
    void setInvisibleMargins(xcb_window_t client, const plat::FrameExtents& invisible,
                             const plat::Rect& bounds, const plat::WindowView& view);
    // The invisible margins the client declared; none for a client framed by none.
    plat::FrameExtents invisibleOf(xcb_window_t client) const;

    uint16_t handleOf(xcb_window_t client) const; // 0 for a client framed by none
    bool mapped(xcb_window_t client) const;
    // True when the client's window is an icon that it became only after the server had made an
    // event of that sequence number: a map the client asked for then was no answer to the icon.
    bool iconAfter(xcb_window_t client, uint32_t eventSequence) const;
    // True once for each unmapping of the client that the machine made itself.
    bool consumeExpectedUnmap(xcb_window_t client);
    // The client left its frame: destroyed, or taken away by another parent. Nothing more is
    // asked of it by that frame, whose place the id's next window may take.
    void destroyed(xcb_window_t client);
    // True for a client the machine let go onto the root itself, its window gone from the
    // desktop (at the session's end every frame goes): that is no taking away by another parent.
    bool releasedToRoot(xcb_window_t client) const { return released_.contains(client); }
    void withdrew(xcb_window_t client); // it unmapped itself

  private:
    struct Framed {
        uint16_t hwnd = 0;
        bool mapped = false;
        plat::FrameExtents invisible; // its _GTK_FRAME_EXTENTS
        plat::FrameExtents offsets;   // its X window in the frame (host_frame.h)
        bool icon = false;            // its window is an icon
        uint32_t iconSince = 0;       // the sequence number of a request made when it became one
    };

    // The client as framed for hwnd, or nullptr when it is framed for none (or another).
    Framed* framedFor(xcb_window_t client, uint16_t hwnd);

    Connection& x_;
    std::map<xcb_window_t, Framed> clients_;
    std::map<xcb_window_t, int> expectedUnmaps_;
    std::set<xcb_window_t> released_;
};

} // namespace x11
