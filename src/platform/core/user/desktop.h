// The desktop: the windows, their Z-order, placement and show states, and which one is active.
//
// This room knows nothing of messages or tasks: it keeps the picture of the screen that the
// window calls change and read. Top-level windows stand in one Z-order, top-most first; children
// are kept by their parents.
#pragma once

#include "desktop_observer.h"
#include "handles.h"
#include "icon_title.h"
#include "window.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace plat {

class Desktop {
  public:
    explicit Desktop(HandleAllocator& handles);

    void reset(int width, int height); // at boot: no windows
    // The observer is told of every change from then on; nullptr for none.
    void setObserver(DesktopObserver* observer) { observer_ = observer; }
    // Told of each window that comes to wait for its painting, so that its task runs to paint it.
    void setPaintWaker(std::function<void(const Window&)> waker) { paintWaker_ = std::move(waker); }
    // Tells the observer that the window looks different (a new caption, enabled or not).
    void touch(HWND hwnd) { notify(hwnd, DesktopChange::Painted); }
    int width() const { return width_; }
    int height() const { return height_; }
    HWND desktopWindow() const { return desktopHandle_; }

    // A new window, on top of the Z-order when it is top-level; nullptr when no handle is free.
    Window* create(std::unique_ptr<Window> window);
    // Takes the window out (its children with it); the caller has sent what must be sent.
    void remove(HWND hwnd);
    Window* find(HWND hwnd);
    const Window* find(HWND hwnd) const;

    const std::vector<HWND>& zOrder() const { return zOrder_; } // top-most first
    HWND top() const { return zOrder_.empty() ? 0 : zOrder_.front(); }
    HWND below(HWND hwnd) const; // the next top-level window down, or the next sibling child
    std::vector<HWND> windowsOf(const Task* task) const;

    // Placement and show state.
    bool show(HWND hwnd, int cmdShow); // ShowWindow; the previous visibility
    void move(HWND hwnd, Rect rect);   // MoveWindow, in screen coordinates for top-level windows
    // The rectangle a window takes when it is neither minimized nor maximized, whatever it is now
    // (SetWindowPlacement).
    void setNormal(HWND hwnd, Rect rect);
    Rect windowRect(const Window& window) const; // GetWindowRect
    // The client area in screen coordinates: inside the frame, the caption and the menu bar.
    // A child's rectangle is kept in its parent's client coordinates.
    Rect clientRect(const Window& window) const;
    // Inside the frame, the caption and the menu bar: the client area with its scroll bars.
    Rect innerRect(const Window& window) const;
    void raiseChild(HWND hwnd); // to the top of its siblings
    void activate(HWND hwnd);   // brings it (and the windows it owns) to the top
    HWND active() const { return active_; }
    void activateNext(HWND leaving); // the window leaving the screen hands activation on
    Rect cascadePosition();          // where a window made with CW_USEDEFAULT goes
    static Rect limited(Rect rect, const SizeLimits& limits);
    // Every edge of a window is kept within a 16-bit coordinate, which is what an X window and a
    // window of the session record hold: a rectangle beyond it keeps its size (at most the whole
    // range) and is moved back inside, and one whose right or bottom edge lies before its left or
    // top is empty. So the screen, the machine and WIN.INI give the same rectangle.
    static Rect withinCoordinates(Rect rect);
    static constexpr int kLeastCoordinate = -32768;
    static constexpr int kMostCoordinate = 32767;

    // Windows that wait to be painted, kept apart so that a task's queue need not look at
    // every window of the desktop.
    void validate(HWND hwnd);
    void markForPainting(HWND hwnd);
    const std::vector<HWND>& unpainted() const { return unpainted_; }

    // Frame sizes of the system metrics at this screen (a VGA-like 640 x 480 by default).
    static constexpr int kFrame = 4;
    static constexpr int kBorder = 1;
    static constexpr int kCaption = 20;
    static constexpr int kMenuBar = 19;
    static constexpr int kIcon = 32;
    static constexpr int kIconSpacing = 75;
    static constexpr int kIconRowHeight = kIcon + kIconTitleRoom;

  private:
    // A change to a child is a change of its top-level window's look.
    void notify(HWND hwnd, DesktopChange change);
    void raise(HWND hwnd);
    void showOwnedWith(const Window& owner);
    void minimizeInto(Window& window);
    void leaveMinimized(Window& window);
    Rect iconRect(const Window& window) const;
    Rect childIconRect(const Window& window) const;
    // A window whose client area changed its size is painted anew, as are its children that
    // stand by that size (maximized ones, and the icons along its bottom).
    void repaintResized(const Window& window, const Rect& clientBefore);

    HandleAllocator& handles_;
    int width_ = 640;
    int height_ = 480;
    HWND desktopHandle_ = 0;
    std::map<HWND, std::unique_ptr<Window>> windows_;
    std::vector<Window*> byHandle_; // every window at its 16-bit handle, so that find is one step
    std::vector<HWND> zOrder_;
    mutable std::size_t belowHint_ = 0; // where below() found its last answer, in whichever list
    std::vector<bool> iconSlots_;
    HWND active_ = 0;
    int cascadeCount_ = 0;
    std::vector<HWND> unpainted_;
    DesktopObserver* observer_ = nullptr;
    std::function<void(const Window&)> paintWaker_;
};

} // namespace plat
