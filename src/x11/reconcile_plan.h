// What a reconcile of the screen with the desktop does, decided as a pure function of the frames
// as the screen shows them and the desktop as the machine says: which windows are made, which
// changed (tools read their names and states again, and they are painted anew), which are
// painted now, and which frames are gone. FrameSet carries the plan out in one batch.
#pragma once

#include "views.h"

#include <cstdint>
#include <map>
#include <set>
#include <vector>

namespace x11 {

// Where the X window stands for a machine window: its rectangle, or for an icon its cell with
// the title under it, on a screen that tall.
plat::Rect frameBoundsOf(const plat::WindowView& view, int screenHeight);

// What the screen shows of a machine window now.
struct FrameNow {
    plat::Rect bounds;
    bool mapped = false;
    bool drawn = false; // the screen shows its last view, where it is not covered
};

struct WindowStep {
    uint16_t hwnd = 0;
    bool make = false;
    bool changed = false; // described again and painted anew
    bool paint = false;   // painted in this reconcile: shown, not drawn, and not covered whole
    plat::Rect bounds;
    friend bool operator==(const WindowStep&, const WindowStep&) = default;
};

struct ReconcilePlan {
    std::vector<WindowStep> windows; // in the desktop's order, top-most first
    std::vector<uint16_t> gone;      // frames whose windows are no more
};

ReconcilePlan planReconcile(const std::map<uint16_t, FrameNow>& frames,
                            const plat::DesktopView& desktop, const std::set<uint16_t>& dirty,
                            bool everything);

} // namespace x11
