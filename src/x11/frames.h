// The machine's top-level windows as X windows: one X window a machine window, placed, stacked,
// shown and painted as the desktop model says. The model is the one truth; a reconcile brings
// the screen to it, touching only what changed, in one batch of requests.
#pragma once

#include "connection.h"

#include "views.h"

#include <cstdint>
#include <map>
#include <set>
#include <vector>

namespace x11 {

// How far a host window's frame reaches past its client: the sizing frame and the caption bar.
struct FrameExtents {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

class FrameSet {
  public:
    explicit FrameSet(Connection& x);
    ~FrameSet();
    FrameSet(const FrameSet&) = delete;
    FrameSet& operator=(const FrameSet&) = delete;

    // Brings the screen to the desktop: windows made and destroyed, moved, shown, stacked, and
    // repainted where `dirty` names them (or all of them with `everything`).
    void reconcile(const plat::DesktopView& desktop, const std::set<uint16_t>& dirty,
                   bool everything);
    // Paints one window again from what was last drawn, after the server lost some of it (an
    // Expose made when the server had carried out the request of sequence number exposedAt).
    void repaint(xcb_window_t window, uint32_t exposedAt);
    // Shows the window at another place while the user drags it; the next reconcile puts it
    // where the machine says.
    void showDragged(uint16_t hwnd, const plat::Rect& rect);
    void setCursor(plat::CursorShape shape);

    uint16_t handleOf(xcb_window_t window) const; // 0 when it is no frame of a machine window
    xcb_window_t windowOf(uint16_t hwnd) const;   // 0 when there is none
    const plat::WindowView* viewOf(uint16_t hwnd) const;
    // Where the X window stands for a machine window: its rectangle, or for an icon its cell
    // with the title under it.
    static plat::Rect boundsOf(const plat::WindowView& view, int screenHeight);

    // Host clients, framed in windows of the machine's own.
    static FrameExtents hostFrameExtents();
    const plat::WindowView* viewOfClient(xcb_window_t client) const;
    uint16_t handleOfClient(xcb_window_t client) const;
    // True once for each unmapping of the client that the machine made itself.
    bool consumeExpectedUnmap(xcb_window_t client);
    // The client left its frame: destroyed, or taken away by another parent. Nothing more is
    // asked of it by that frame, whose place the id's next window may take.
    void clientDestroyed(xcb_window_t client);
    xcb_window_t frameOfClient(xcb_window_t client) const; // 0 when no frame holds it
    // True for a client the machine let go onto the root itself, its window gone from the
    // desktop (at the session's end every frame goes): that is no taking away by another parent.
    bool releasedToRoot(xcb_window_t client) const { return released_.contains(client); }
    void clientWithdrew(xcb_window_t client); // it unmapped itself
    // Another client unmapped, destroyed or reparented a frame: the machine's desktop is the
    // truth, so the frame shows again where it stood, or is made again by the next reconcile
    // (frame_repairs.cpp).
    void frameUnmapped(xcb_window_t window);
    void frameDestroyed(xcb_window_t window);
    // Another client put a frame into a window of its own: it goes back onto the root.
    void frameReparented(xcb_window_t window, xcb_window_t parent);
    // True while a frame waits for the next reconcile to be made or stacked again.
    bool repairDue() const { return repairDue_; }
    // Tells the client where it stands, as ICCCM asks after a request that changed nothing.
    void confirmClientGeometry(xcb_window_t client);

  private:
    struct Frame {
        xcb_window_t window = 0;
        plat::Rect bounds;
        bool mapped = false;
        bool drawn = false;   // the screen shows `view`, where it is not covered
        uint32_t drawnAt = 0; // the sequence number of the request that began its last painting
        plat::WindowView view;
        xcb_window_t client = 0; // a host program's window inside the frame
        bool clientMapped = false;
        bool clientAlive = true;
    };

    Frame& make(const plat::WindowView& view);
    void place(Frame& frame, const plat::Rect& bounds);
    void describe(const Frame& frame);
    void frameClient(Frame& frame);
    void placeClient(Frame& frame);
    void showClient(Frame& frame);
    void releaseClient(Frame& frame);
    xcb_window_t listed(const Frame& frame) const
    {
        return frame.client ? frame.client : frame.window;
    }
    void show(Frame& frame);
    void takeFocusBack(xcb_window_t window);
    void paint(Frame& frame);
    void restack(const plat::DesktopView& desktop);
    void publishLists(const plat::DesktopView& desktop);

    Connection& x_;
    std::map<uint16_t, Frame> frames_;
    std::map<xcb_window_t, uint16_t> byWindow_;
    std::map<xcb_window_t, uint16_t> byClient_;
    std::map<xcb_window_t, int> expectedUnmaps_;
    std::set<xcb_window_t> released_;
    bool repairDue_ = false;
    std::vector<xcb_window_t> made_;           // in the order they were made, for _NET_CLIENT_LIST
    std::vector<xcb_window_t> stacked_;        // bottom-most first, as last applied
    std::vector<xcb_window_t> stackedClients_; // the same, as tools know them
    std::vector<xcb_window_t> publishedMade_;
    std::vector<xcb_window_t> publishedStacked_;
    xcb_window_t active_ = 0;
    int screenHeight_ = 480;
    xcb_cursor_t arrow_ = 0;
    xcb_cursor_t wait_ = 0;
    plat::CursorShape cursorShape_ = plat::CursorShape::Arrow;
    xcb_atom_t handleAtom_ = 0;
};

} // namespace x11
