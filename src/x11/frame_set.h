// The machine's top-level windows as X windows: one X window a machine window, placed, stacked,
// shown and painted as the desktop model says. The model is the one truth; a reconcile brings
// the screen to it, touching only what changed, in one batch of requests.
//
// Two rooms help: ClientFrames holds the host clients inside their frames, EwmhPublisher tells
// tools what stands where.
#pragma once

#include "client_frames.h"
#include "connection.h"
#include "ewmh_publisher.h"
#include "frame_pixmap.h"

#include "views.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace x11 {

class FrameSet {
  public:
    explicit FrameSet(Connection& x);
    ~FrameSet();
    FrameSet(const FrameSet&) = delete;
    FrameSet& operator=(const FrameSet&) = delete;

    // Brings the screen to the desktop: windows made and destroyed, moved, shown, stacked, and
    // repainted where `dirty` names them (or all of them with `everything`), each only where its
    // look changed.
    void reconcile(const plat::DesktopView& desktop, const std::set<uint16_t>& dirty,
                   bool everything);
    // The server lost that rectangle of the window (in its own coordinates): it is copied from
    // what the display keeps of the window, painted first where the window's look changed since.
    void repaint(xcb_window_t window, int x, int y, int width, int height);
    // Shows the window at another place while the user drags it; the next reconcile puts it
    // where the machine says.
    void showDragged(uint16_t hwnd, const plat::Rect& rect);
    // Lights the title of the window's menu bar whose pop-up is open (nullopt: none).
    void lightMenuTitle(uint16_t hwnd, std::optional<std::size_t> title);

    uint16_t handleOf(xcb_window_t window) const; // 0 when it is no frame of a machine window
    xcb_window_t windowOf(uint16_t hwnd) const;   // 0 when there is none
    const plat::WindowView* viewOf(uint16_t hwnd) const;
    // The modal dialog on the screen that the window waits for; 0 when there is none.
    uint16_t modalDialogOver(uint16_t hwnd) const;
    // Where the X window stands for a machine window: its rectangle, or for an icon its cell
    // with the title under it.
    static plat::Rect boundsOf(const plat::WindowView& view, int screenHeight);

    // The host clients inside the frames.
    ClientFrames& clients() { return clients_; }
    const ClientFrames& clients() const { return clients_; }
    // The client declared other invisible margins: it is placed in its frame anew.
    void setInvisibleMargins(xcb_window_t client, const plat::FrameExtents& invisible);
    const plat::WindowView* viewOfClient(xcb_window_t client) const;
    // The frame that holds the client, 0 when none does.
    xcb_window_t frameOfClient(xcb_window_t client) const;
    // Another client unmapped, destroyed or reparented a frame: the machine's desktop is the
    // truth, so the frame shows again where it stood, or is made again by the next reconcile
    // (frame_repairs.cpp).
    void frameUnmapped(xcb_window_t window);
    void frameDestroyed(xcb_window_t window);
    // Another client put a frame into a window of its own: it goes back onto the root.
    void frameReparented(xcb_window_t window, xcb_window_t parent);
    // True while a frame waits for the next reconcile to be made or stacked again.
    bool repairDue() const { return repairDue_; }
    // The cursor alone, when no window changed.
    void setCursor(plat::CursorShape shape);
    // Tells the client where it stands, as ICCCM asks after a request that changed nothing.
    void confirmClientGeometry(xcb_window_t client);

  private:
    struct Frame {
        xcb_window_t window = 0;
        plat::Rect bounds;
        bool mapped = false;
        bool drawn = false; // the screen shows `view`, where it is not covered
        plat::WindowView view;
        // What the display keeps of the window's look while it is mapped, and what it shows.
        std::unique_ptr<FramePixmap> pixmap;
        plat::WindowView painted;
        std::optional<std::size_t> paintedMenuTitle;
        xcb_window_t client = 0; // a host program's window inside the frame
        std::optional<std::size_t> litMenuTitle;
    };

    Frame& make(const plat::WindowView& view);
    void labelOwnWindow(const Frame& frame);
    void place(Frame& frame, const plat::Rect& bounds);
    void describe(const Frame& frame);
    xcb_window_t listed(const Frame& frame) const
    {
        return frame.client ? frame.client : frame.window;
    }
    void show(Frame& frame);
    void takeFocusBack(xcb_window_t window);
    void paint(Frame& frame);
    void destroy(const std::vector<uint16_t>& gone);
    void restack(const plat::DesktopView& desktop);
    void publishActive(const plat::DesktopView& desktop);

    Connection& x_;
    ClientFrames clients_;
    EwmhPublisher ewmh_;
    std::map<uint16_t, Frame> frames_;
    std::map<xcb_window_t, uint16_t> byWindow_;
    bool repairDue_ = false;
    std::vector<xcb_window_t> made_;           // in the order they were made, for _NET_CLIENT_LIST
    std::vector<xcb_window_t> stacked_;        // bottom-most first, as last applied
    std::vector<xcb_window_t> stackedClients_; // the same, as tools know them
    int screenHeight_ = 480;
    xcb_cursor_t arrow_ = 0;
    xcb_cursor_t wait_ = 0;
    plat::CursorShape cursorShape_ = plat::CursorShape::Arrow;
    xcb_atom_t handleAtom_ = 0;
    xcb_gcontext_t copyGc_ = 0; // copies a pixmap onto its window
};

} // namespace x11
