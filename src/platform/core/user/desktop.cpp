/*
 * Keeps the model of the screen: which windows exist, how they stack, where each one stands and
 * which is active. The map owns the windows, and a table indexed by handle points into it, so both
 * have to change together. Each public change edits the lists, then goes through notify, which
 * turns a child's change into a repaint of its top-level window. Rectangles are not stored
 * ready-made but computed on demand: windowRect asks for the parent's client area, which asks for
 * the parent's windowRect, up to the top level. Windows waiting for paint sit in a separate list
 * that must agree with their needsPaint flag.
 */
#include "desktop.h"

#include "scroll_bar_layout.h"

#include <algorithm>

namespace plat {

// The table has one entry for every 16-bit handle, so find needs no bounds check. Entry 0 stays
// null because create refuses handle 0, which is why looking up "no parent" or "no owner" gives
// nullptr.
Desktop::Desktop(HandleAllocator& handles) : handles_(handles), byHandle_(0x10000, nullptr) {}

void Desktop::reset(int width, int height)
{
    // The table entries are cleared while the map still knows the handles; after windows_.clear()
    // nothing would say which entries pointed at destroyed windows.
    for (auto& [handle, window] : windows_) {
        byHandle_[handle] = nullptr;
        handles_.release(handle);
    }
    windows_.clear();
    zOrder_.clear();
    unpainted_.clear();
    iconSlots_.clear();
    active_ = 0;
    cascadeCount_ = 0;
    width_ = width;
    height_ = height;
    if (desktopHandle_) handles_.release(desktopHandle_);
    desktopHandle_ = handles_.allocate();
    notify(0, DesktopChange::Reset);
}

Window* Desktop::create(std::unique_ptr<Window> window)
{
    window->handle = handles_.allocate();
    // Handle 0 means that none is free. The window is then destroyed with the unique_ptr, before
    // any list has heard of it.
    if (!window->handle) return nullptr;
    window->normal = withinCoordinates(window->normal);
    // The reference stays good after the move below, since only the pointer changes hands and the
    // Window itself stays where it is.
    Window& made = *window;
    if (made.parent) {
        if (Window* parent = find(made.parent)) parent->children.push_back(made.handle);
    } else {
        zOrder_.insert(zOrder_.begin(), made.handle);
    }
    // Both tables are filled before notify runs, because notify looks the handle up to tell a
    // child from a top-level window.
    byHandle_[made.handle] = &made;
    windows_[made.handle] = std::move(window);
    notify(made.handle, DesktopChange::Made);
    return &made;
}

void Desktop::remove(HWND hwnd)
{
    Window* window = find(hwnd);
    if (!window) return;
    // The loop runs over a copy: each nested remove erases the child from this window's own list.
    for (HWND child : std::vector<HWND>(window->children)) remove(child);
    if (window->state == ShowState::Minimized) leaveMinimized(*window);
    if (window->parent) {
        if (Window* parent = find(window->parent)) std::erase(parent->children, hwnd);
    } else {
        // Leaving the Z-order comes before activateNext, which picks its candidate from that list.
        std::erase(zOrder_, hwnd);
    }
    validate(hwnd);
    // A host dialog outlives the window it was transient for: it follows that window no more.
    if (window->hostClient)
        for (HWND candidate : zOrder_)
            if (Window* popup = find(candidate); popup && popup->owner == hwnd && popup->hostClient)
                popup->owner = 0;
    if (active_ == hwnd) activateNext(hwnd);
    if (active_ == hwnd) active_ = 0;
    // A child going changes its parent's look; the parent is told before the handle is free.
    notify(hwnd, DesktopChange::Gone);
    byHandle_[hwnd] = nullptr;
    windows_.erase(hwnd);
    handles_.release(hwnd);
}

void Desktop::notify(HWND hwnd, DesktopChange change)
{
    if (!observer_) return;
    // Handle 0, an unknown handle and a top-level window are reported as they are. For a child the
    // loop below climbs to the top-level window and reports Painted instead, whatever the change
    // was; if the chain of parents is broken, nothing is reported.
    const Window* window = hwnd ? find(hwnd) : nullptr;
    if (!window || !window->parent) {
        observer_->desktopChanged(hwnd, change);
        return;
    }
    while (window && window->parent) window = find(window->parent);
    if (window) observer_->desktopChanged(window->handle, DesktopChange::Painted);
}

Window* Desktop::find(HWND hwnd)
{
    return byHandle_[hwnd];
}

const Window* Desktop::find(HWND hwnd) const
{
    return byHandle_[hwnd];
}

HWND Desktop::below(HWND hwnd) const
{
    const Window* window = find(hwnd);
    if (!window) return 0;
    const std::vector<HWND>* list = &zOrder_;
    if (window->parent) {
        const Window* parent = find(window->parent);
        if (!parent) return 0;
        list = &parent->children;
    }
    // A walk down the Z-order asks for the window below each one in turn: where the last answer
    // stood is looked at first, so that each step does not search the list from the top.
    std::size_t at = belowHint_;
    // The hint is only trusted when the entry there is the window asked for, so it may be stale or
    // come from another list. Walking {A, B, C}, below(A) stores 1 and below(B) then hits index 1
    // without a search.
    if (at >= list->size() || (*list)[at] != hwnd)
        at = std::size_t(std::find(list->begin(), list->end(), hwnd) - list->begin());
    // A window that is last, or not in the list at all (the search then gives the list's size),
    // has nothing below it.
    if (at + 1 >= list->size()) return 0;
    belowHint_ = at + 1;
    return (*list)[at + 1];
}

std::vector<HWND> Desktop::windowsOf(const Task* task) const
{
    // The handles come out in rising numeric order, the order of the map, not in Z-order.
    std::vector<HWND> found;
    for (const auto& [handle, window] : windows_)
        if (window->task == task) found.push_back(handle);
    return found;
}

// Moves a top-level window to the front, then does the same for the windows it owns, and theirs in
// turn. A child is not in the Z-order, so for it this does nothing.
void Desktop::raise(HWND hwnd)
{
    auto at = std::find(zOrder_.begin(), zOrder_.end(), hwnd);
    if (at == zOrder_.end()) return;
    zOrder_.erase(at);
    zOrder_.insert(zOrder_.begin(), hwnd);
    notify(hwnd, DesktopChange::Stacked);
    // Owned windows stay above their owner: bring them along, keeping their own order.
    std::vector<HWND> owned;
    for (HWND candidate : zOrder_) {
        const Window* window = find(candidate);
        if (window && window->owner == hwnd) owned.push_back(candidate);
    }
    // Each raise puts its window in front, so going from the back keeps the order. With {P1, X,
    // P2, W} and W owning both P1 and P2, the list becomes {W, P1, X, P2}, then {P2, W, P1, X},
    // then {P1, P2, W, X}. The owned windows were collected first because these calls reorder
    // zOrder_.
    for (auto it = owned.rbegin(); it != owned.rend(); ++it) raise(*it);
}

void Desktop::activate(HWND hwnd)
{
    Window* window = find(hwnd);
    if (!window || window->parent) return;
    HWND previous = active_;
    raise(hwnd);
    active_ = hwnd;
    // The caption bars of both windows change colour.
    if (previous != hwnd) {
        // raise has already reported the new window, but before active_ changed. These reports
        // come after it, so an observer that reads active() now gets the right answer for both.
        notify(previous, DesktopChange::Stacked);
        notify(hwnd, DesktopChange::Stacked);
    }
}

void Desktop::activateNext(HWND leaving)
{
    // Only the active window has activation to hand on; hiding or removing another one leaves
    // active_ alone.
    if (active_ != leaving) return;
    active_ = 0;
    notify(leaving, DesktopChange::Stacked);
    for (HWND candidate : zOrder_) {
        const Window* window = find(candidate);
        if (candidate != leaving && window && window->visible && window->enabled &&
            window->state != ShowState::Minimized) {
            // activate reorders the list this loop is walking, so the loop must end here and not
            // take another step. When no window qualifies, active_ stays 0.
            activate(candidate);
            return;
        }
    }
}

void Desktop::minimizeInto(Window& window)
{
    // Without this return a second minimize would overwrite restoreToMaximized with false and take
    // a second icon slot.
    if (window.state == ShowState::Minimized) return;
    window.restoreToMaximized = window.state == ShowState::Maximized;
    window.state = ShowState::Minimized;
    window.iconPlaced = false;
    if (window.parent) return; // a child's icon stands in its parent, not on the screen
    auto free = std::find(iconSlots_.begin(), iconSlots_.end(), false);
    // The lowest free slot is reused: {true, false, true} gives 1, while {true, true} gives 2 and
    // the list grows. The index is taken before push_back, which may invalidate the iterator.
    window.iconSlot = static_cast<int>(free - iconSlots_.begin());
    if (free == iconSlots_.end())
        iconSlots_.push_back(true);
    else
        *free = true;
}

void Desktop::leaveMinimized(Window& window)
{
    // A slot of -1 means the window holds no place on the screen, so there is nothing to free.
    if (window.iconSlot >= 0 && window.iconSlot < static_cast<int>(iconSlots_.size()))
        iconSlots_[window.iconSlot] = false;
    window.iconSlot = -1;
    window.iconPlaced = false;
}

bool Desktop::show(HWND hwnd, int cmdShow)
{
    Window* window = find(hwnd);
    if (!window) return false;
    bool wasVisible = window->visible;
    // Taken before any state changes, so that repaintResized can tell whether the client area
    // ended up with another size.
    const Rect clientBefore = clientRect(*window);
    auto restoreTo = [&](ShowState state) {
        if (window->state == ShowState::Minimized) leaveMinimized(*window);
        window->state = state;
        // Maximizing keeps the fullscreen flag; only going back to the normal state drops it.
        if (state == ShowState::Normal) window->fullscreen = false;
    };
    switch (cmdShow) {
    case SW_HIDE:
        // Hiding leaves the show state as it is, so a hidden icon keeps its slot and a later
        // SW_SHOW brings it back as an icon.
        window->visible = false;
        notify(hwnd, DesktopChange::Shown);
        activateNext(hwnd);
        showOwnedWith(*window);
        return wasVisible;
    case SW_SHOWNORMAL: restoreTo(ShowState::Normal); break;
    case SW_RESTORE:
        // An icon that was maximized before it was minimized opens maximized again.
        restoreTo(window->state == ShowState::Minimized && window->restoreToMaximized
                      ? ShowState::Maximized
                      : ShowState::Normal);
        break;
    case SW_SHOWMAXIMIZED: restoreTo(ShowState::Maximized); break;
    case SW_SHOWNOACTIVATE: restoreTo(ShowState::Normal); break;
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE: minimizeInto(*window); break;
    case SW_SHOW:
    case SW_SHOWNA: break;
    default: restoreTo(ShowState::Normal); break;
    }
    window->visible = true;
    markForPainting(hwnd);
    // This must follow visible = true, since it skips hidden windows. The window itself has just
    // been marked; what the call adds is the children that depend on its size.
    repaintResized(*window, clientBefore);
    notify(hwnd, DesktopChange::Shown);
    // Children have a show state but never take activation, and they are not owners of host
    // dialogs.
    if (window->parent) return wasVisible;
    switch (cmdShow) {
    case SW_SHOWNOACTIVATE:
    case SW_SHOWMINNOACTIVE:
    case SW_SHOWNA: break;
    // SW_MINIMIZE hands activation to the next window, whereas SW_SHOWMINIMIZED falls to the
    // default and leaves the icon itself active.
    case SW_MINIMIZE: activateNext(hwnd); break;
    default: activate(hwnd); break;
    }
    showOwnedWith(*window);
    return wasVisible;
}

// A host program's dialogs leave the screen while their owner is an icon or hidden, and come
// back with it, as Windows hides a window's popups while it is minimized.
void Desktop::showOwnedWith(const Window& owner)
{
    const bool ownerShows = owner.visible && owner.state != ShowState::Minimized;
    // A copy again, because activateNext below may reorder the Z-order.
    for (HWND candidate : std::vector<HWND>(zOrder_)) {
        Window* popup = find(candidate);
        if (!popup || popup->owner != owner.handle || !popup->hostClient) continue;
        if (!ownerShows && popup->visible) {
            popup->visible = false;
            // Remembers that the owner's disappearance hid this popup. One that was already hidden
            // does not get the flag and so stays hidden when the owner returns.
            popup->hiddenWithOwner = true;
            notify(candidate, DesktopChange::Shown);
            activateNext(candidate);
        } else if (ownerShows && popup->hiddenWithOwner) {
            popup->hiddenWithOwner = false;
            popup->visible = true;
            if (!popup->needsPaint) unpainted_.push_back(candidate);
            popup->needsPaint = true;
            notify(candidate, DesktopChange::Shown);
        }
    }
}

void Desktop::move(HWND hwnd, Rect rect)
{
    Window* window = find(hwnd);
    if (!window) return;
    // Moving an icon on the screen sets only the icon's place; the normal rectangle is kept for
    // when the window is restored. Only the left and top given count, the size being that of an
    // icon.
    if (window->visible && window->state == ShowState::Minimized && !window->parent) {
        const Rect icon =
            withinCoordinates({rect.left, rect.top, rect.left + kIcon, rect.top + kIcon});
        window->iconPlaced = true;
        window->iconLeft = icon.left;
        window->iconTop = icon.top;
        notify(hwnd, DesktopChange::Moved);
        return;
    }
    setNormal(hwnd, rect);
}

Rect Desktop::withinCoordinates(Rect rect)
{
    const auto keep = [](int& low, int& high) {
        // The subtraction is done in long long because two extreme int edges could overflow. An
        // edge pair in the wrong order gives size 0.
        const long long size =
            std::clamp<long long>((long long)high - low, 0, kMostCoordinate - kLeastCoordinate);
        // The low edge gives way so that the size survives: 32700 to 32900 has size 200, so it
        // becomes 32567 to 32767.
        low = int(std::clamp<long long>(low, kLeastCoordinate, kMostCoordinate - size));
        high = int(low + size);
    };
    keep(rect.left, rect.right);
    keep(rect.top, rect.bottom);
    return rect;
}

void Desktop::setNormal(HWND hwnd, Rect rect)
{
    Window* window = find(hwnd);
    if (!window) return;
    const Rect clientBefore = clientRect(*window);
    // The host's size limits come first and the coordinate range last, so the stored rectangle is
    // within range whatever the limits ask for.
    window->normal = withinCoordinates(window->hostClient ? limited(rect, window->limits) : rect);
    notify(hwnd, DesktopChange::Moved);
    repaintResized(*window, clientBefore);
}

void Desktop::repaintResized(const Window& window, const Rect& clientBefore)
{
    const Rect client = clientRect(window);
    // Only the size is compared, so a plain move repaints nothing. Host windows are left out
    // altogether.
    if (!window.visible || window.hostClient ||
        (client.right - client.left == clientBefore.right - clientBefore.left &&
         client.bottom - client.top == clientBefore.bottom - clientBefore.top))
        return;
    markForPainting(window.handle);
    for (HWND hwnd : window.children)
        if (const Window* child = find(hwnd); child && child->state != ShowState::Normal)
            markForPainting(hwnd);
}

// A host window's program says how small and how large its window may be, as WM_GETMINMAXINFO
// would, and what it grows by: the frame keeps its top-left corner and takes the nearest size it
// allows, a whole number of steps over its base (rounded down, so that a window given back the
// size it was recorded with keeps it, day after day).
Rect Desktop::limited(Rect rect, const SizeLimits& limits)
{
    const auto fit = [](int size, int least, int most, int base, int step) {
        size = std::max(size, least);
        if (step > 0 && size > base) {
            // With base 4 and step 10, a size of 107 becomes 4 + 10 * 10 = 104. With a least size
            // of 50, a request for 30 is first raised to 50, rounds down to 44 and then takes one
            // step more, to 54.
            size = base + (size - base) / step * step;
            // A least size between two steps takes the step above it.
            if (size < least) size += step;
        }
        // A most size of 0 or less means no upper limit. It is applied last and so wins over the
        // least size and the steps.
        return most > 0 ? std::min(size, most) : size;
    };
    rect.right = rect.left + fit(rect.right - rect.left, limits.minWidth, limits.maxWidth,
                                 limits.baseWidth, limits.stepWidth);
    rect.bottom = rect.top + fit(rect.bottom - rect.top, limits.minHeight, limits.maxHeight,
                                 limits.baseHeight, limits.stepHeight);
    return rect;
}

Rect Desktop::iconRect(const Window& window) const
{
    // A place the user or program gave the icon wins over its slot until the window leaves or
    // re-enters the minimized state.
    if (window.iconPlaced)
        return {window.iconLeft, window.iconTop, window.iconLeft + kIcon, window.iconTop + kIcon};
    // Icons stand along the bottom of the screen, left to right, then in rows above, each in a
    // cell wide enough for its title and tall enough for the icon and all the title's lines, so
    // that even the bottom row's titles stay whole on the screen.
    int perRow = std::max(1, width_ / kIconSpacing);
    int slot = std::max(0, window.iconSlot);
    int column = slot % perRow;
    int row = slot / perRow;
    // On a screen 640 wide a row holds 640 / 75 = 8 icons, so slot 9 is column 1 of the second
    // row, with left = 75 + 21 = 96.
    int left = column * kIconSpacing + (kIconSpacing - kIcon) / 2;
    int top = height_ - (row + 1) * kIconRowHeight;
    return {left, top, left + kIcon, top + kIcon};
}

// A minimized child stands along the bottom of its parent's client area, in the order of its
// siblings, as Program Manager's group icons do.
Rect Desktop::childIconRect(const Window& window) const
{
    const Window* parent = find(window.parent);
    if (!parent) return window.normal;
    Rect client = clientRect(*parent);
    // The place is counted afresh among the visible minimized siblings that come earlier, so the
    // icons close up when one leaves. Icons on the screen keep their slot instead.
    int slot = 0;
    for (HWND sibling : parent->children) {
        if (sibling == window.handle) break;
        const Window* other = find(sibling);
        if (other && other->visible && other->state == ShowState::Minimized) ++slot;
    }
    int perRow = std::max(1, (client.right - client.left) / kIconSpacing);
    int left = (slot % perRow) * kIconSpacing + (kIconSpacing - kIcon) / 2;
    int top = client.bottom - client.top - (slot / perRow + 1) * kIconRowHeight;
    // Relative to the parent's client area; windowRect adds the origin.
    return {left, top, left + kIcon, top + kIcon};
}

Rect Desktop::clientRect(const Window& window) const
{
    return placeScrollBars(innerRect(window), window.style).client;
}

Rect Desktop::innerRect(const Window& window) const
{
    Rect rect = windowRect(window);
    int frame = (window.style & WS_THICKFRAME)                                   ? kFrame
                : (window.style & WS_DLGFRAME) || (window.style & DS_MODALFRAME) ? kFrame
                : (window.style & WS_BORDER)                                     ? kBorder
                                                                                 : 0;
    // An icon has no inside: the result is empty and stands at the icon's top-left corner.
    if (window.state == ShowState::Minimized) return {rect.left, rect.top, rect.left, rect.top};
    rect = {rect.left + frame, rect.top + frame, rect.right - frame, rect.bottom - frame};
    // WS_CAPTION is made of two bits, WS_BORDER and WS_DLGFRAME, so both must be set for a
    // caption. A 200 x 150 window at 0, 0 with thick frame, caption and menu bar gives {4, 43,
    // 196, 146}.
    if ((window.style & WS_CAPTION) == WS_CAPTION) rect.top += kCaption;
    if (window.menuBar) rect.top += kMenuBar;
    // A window smaller than its own frame and bars gets an empty inside, never one with its edges
    // reversed.
    if (rect.bottom < rect.top) rect.bottom = rect.top;
    if (rect.right < rect.left) rect.right = rect.left;
    return rect;
}

void Desktop::raiseChild(HWND hwnd)
{
    Window* window = find(hwnd);
    Window* parent = window ? find(window->parent) : nullptr;
    if (!parent) return;
    std::erase(parent->children, hwnd);
    // Among children the back of the list is the top, the opposite of zOrder_. It also moves a
    // minimized child's icon after those of its siblings.
    parent->children.push_back(hwnd);
    notify(hwnd, DesktopChange::Stacked);
}

Rect Desktop::windowRect(const Window& window) const
{
    if (window.parent) {
        const Window* parent = find(window.parent);
        // The parent's client area is worked out through this same method, so nested children add
        // up their offsets one level at a time.
        Rect origin = parent ? clientRect(*parent) : Rect{};
        Rect rect = window.normal;
        if (window.state == ShowState::Minimized) rect = childIconRect(window);
        if (window.state == ShowState::Maximized && parent)
            rect = {-kFrame, -kFrame, origin.right - origin.left + kFrame,
                    origin.bottom - origin.top + kFrame};
        return {rect.left + origin.left, rect.top + origin.top, rect.right + origin.left,
                rect.bottom + origin.top};
    }
    switch (window.state) {
    case ShowState::Minimized: return iconRect(window);
    case ShowState::Maximized: {
        if (window.fullscreen) return {0, 0, width_, height_};
        int frame = (window.style & WS_THICKFRAME)               ? kFrame
                    : (window.style & (WS_BORDER | WS_DLGFRAME)) ? kBorder
                                                                 : 0;
        // The frame is pushed off the screen so that the inside fills it: a thick frame at 640 x
        // 480 gives {-4, -4, 644, 484}.
        return {-frame, -frame, width_ + frame, height_ + frame};
    }
    case ShowState::Normal: break;
    }
    return window.normal;
}

void Desktop::markForPainting(HWND hwnd)
{
    Window* window = find(hwnd);
    // The flag says that the window is already in unpainted_, which keeps the list free of
    // duplicates. It is set before the waker runs, so a nested call for the same window stops
    // here.
    if (!window || window->needsPaint) return;
    unpainted_.push_back(hwnd);
    window->needsPaint = true;
    if (paintWaker_) paintWaker_(*window);
}

void Desktop::validate(HWND hwnd)
{
    // The flag and the list entry go together; a flag left set would keep markForPainting from
    // ever queuing the window again.
    if (Window* window = find(hwnd)) window->needsPaint = false;
    std::erase(unpainted_, hwnd);
}

Rect Desktop::cascadePosition()
{
    // Twelve places, each 20 pixels further right and down, from 10, 10 to 230, 230; the
    // thirteenth window starts over at 10, 10.
    int step = cascadeCount_++ % 12;
    int left = 10 + 20 * step;
    int top = 10 + 20 * step;
    return {left, top, left + 320, top + 200};
}

} // namespace plat
