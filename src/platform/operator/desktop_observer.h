// A watcher of the desktop: told of every change to a top-level window as it happens, so that a
// view of the desktop (a real display) can follow it without asking after every step.
//
// The desktop calls the observer on whichever task's thread holds the system lock, in the middle
// of the change: an observer only notes what changed and reads the machine later, once the
// machine is idle.
#pragma once

#include <cstdint>

namespace plat {

enum class DesktopChange {
    Made,    // a new window
    Shown,   // shown, hidden, minimized, maximized or restored
    Moved,   // its rectangle changed
    Stacked, // its place in the Z-order, or which window is active, changed
    Painted, // its look changed: its caption, its contents or whether it is enabled
    Gone,    // destroyed
    Reset,   // every window went at once (a boot, the end of the session)
};

class DesktopObserver {
  public:
    virtual ~DesktopObserver() = default;
    // hwnd is 0 with Reset.
    virtual void desktopChanged(uint16_t hwnd, DesktopChange change) = 0;
};

} // namespace plat
