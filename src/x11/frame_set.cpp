/*
 * Keeps a record for each window handle in frames_, with byWindow_ leading from the X window back
 * to the handle. A reconcile compares these records with the desktop, makes, places and describes
 * frames, destroys those gone, then stacks, maps, publishes and finally paints. Between
 * reconciles, events reach single frames through repaint, lightMenuTitle and showDragged, which
 * work on the same records. The flags mapped and drawn tie the steps together: paint does nothing
 * before show has mapped the frame, and a cleared drawn makes the next exposure paint before it
 * copies.
 */
#include "frame_set.h"

#include "client_properties.h"
#include "focus.h"
#include "reconcile_plan.h"
#include "window_canvas.h"

#include "picture/damage.h"

#include "picture/child_windows.h"
#include "picture/draw.h"
#include "picture/palette.h"
#include "picture/rects.h"

#include <xcb/xcb_icccm.h>

#include <algorithm>

namespace x11 {
namespace {

// Glyphs of the X core cursor font.
constexpr uint16_t kArrowGlyph = 68;
constexpr uint16_t kWatchGlyph = 150;

// The root and the frames share this background, so what the server clears before a painting
// arrives looks like bare desktop.
constexpr uint32_t kTeal = picture::kDesktop.rgb;

xcb_cursor_t glyphCursor(xcb_connection_t* c, xcb_font_t font, uint16_t glyph)
{
    xcb_cursor_t cursor = xcb_generate_id(c);
    // In the cursor font a shape's mask is the glyph after it: the arrow, 68, takes 69 as its
    // mask. The colours are black on white.
    xcb_create_glyph_cursor(c, cursor, font, font, glyph, glyph + 1, 0, 0, 0, 0xFFFF, 0xFFFF,
                            0xFFFF);
    return cursor;
}

} // namespace

FrameSet::FrameSet(Connection& x) : x_(x), clients_(x), ewmh_(x)
{
    xcb_font_t font = xcb_generate_id(x.xcb());
    xcb_open_font(x.xcb(), font, 6, "cursor");
    arrow_ = glyphCursor(x.xcb(), font, kArrowGlyph);
    wait_ = glyphCursor(x.xcb(), font, kWatchGlyph);
    // The server keeps a cursor after its font is closed, so the font is needed only this long.
    xcb_close_font(x.xcb(), font);
    handleAtom_ = x.atom("_DORVALET_HWND");
    copyGc_ = xcb_generate_id(x.xcb());
    // A copy from a pixmap loses nothing: no exposure events of its own are wanted.
    const uint32_t noExposures = 0;
    xcb_create_gc(x.xcb(), copyGc_, x.root(), XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
    xcb_change_window_attributes(x.xcb(), x.root(), XCB_CW_CURSOR, &arrow_);
    xcb_change_window_attributes(x.xcb(), x.root(), XCB_CW_BACK_PIXEL, &kTeal);
    // A new background pixel changes nothing on the screen by itself. Width and height 0 clear the
    // root to its far edges.
    xcb_clear_area(x.xcb(), 0, x.root(), 0, 0, 0, 0);
}

FrameSet::~FrameSet()
{
    // Their cairo surfaces go before cairo forgets the connection.
    for (auto& [hwnd, frame] : frames_) frame.pixmap.reset();
    forgetCairoDevice(x_);
    // From here on there are only requests to the server, which a broken connection cannot carry.
    // The cairo objects above are local as well and are let go in either case.
    if (x_.broken()) return;
    for (auto& [hwnd, frame] : frames_) xcb_destroy_window(x_.xcb(), frame.window);
    ewmh_.clear();
    xcb_free_cursor(x_.xcb(), arrow_);
    xcb_free_cursor(x_.xcb(), wait_);
    xcb_free_gc(x_.xcb(), copyGc_);
    x_.flush();
}

plat::Rect FrameSet::boundsOf(const plat::WindowView& view, int screenHeight)
{
    return frameBoundsOf(view, screenHeight);
}

FrameSet::Frame& FrameSet::make(const plat::WindowView& view)
{
    // The handle must have no frame yet: operator[] would hand back the old record, and its window
    // id would be overwritten. References into the map stay good while other frames come and go.
    Frame& frame = frames_[view.handle];
    frame.window = xcb_generate_id(x_.xcb());
    frame.bounds = boundsOf(view, screenHeight_);
    const uint32_t mask = XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK | XCB_CW_CURSOR;
    // The values stand in the order of their mask bits, as X reads them. The cursor is the current
    // shape, since setCursor reaches only frames that exist already.
    const uint32_t values[] = {kTeal,
                               XCB_EVENT_MASK_EXPOSURE | XCB_EVENT_MASK_BUTTON_PRESS |
                                   XCB_EVENT_MASK_BUTTON_RELEASE | XCB_EVENT_MASK_BUTTON_MOTION |
                                   XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_FOCUS_CHANGE,
                               cursorShape_ == plat::CursorShape::Wait ? wait_ : arrow_};
    // X refuses a window without width or height, so an empty rectangle still gets one pixel each
    // way. frame.bounds keeps the rectangle as it was given.
    const int width = std::max(1, frame.bounds.right - frame.bounds.left);
    const int height = std::max(1, frame.bounds.bottom - frame.bounds.top);
    xcb_create_window(x_.xcb(), XCB_COPY_FROM_PARENT, frame.window, x_.root(),
                      int16_t(frame.bounds.left), int16_t(frame.bounds.top), uint16_t(width),
                      uint16_t(height), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, x_.screen()->root_visual,
                      mask, values);
    // A property of format 32 is read as 32-bit items, so the handle is widened before its address
    // is passed.
    const uint32_t handle = view.handle;
    xcb_change_property(x_.xcb(), XCB_PROP_MODE_REPLACE, frame.window, handleAtom_,
                        XCB_ATOM_CARDINAL, 32, 1, &handle);
    byWindow_[frame.window] = view.handle;
    frame.view = view;
    if (view.hostClient) {
        frame.client = view.hostClient;
        clients_.frame(frame.client, frame.window, view.handle, frame.bounds, view);
    } else {
        labelOwnWindow(frame);
    }
    // Tools know a host window by its client, so the client's id is listed here and not the
    // frame's.
    made_.push_back(listed(frame));
    return frame;
}

// The machine's own window takes part in WM_DELETE_WINDOW, and tools find a program's windows
// by its module's base name, the instance of its class.
void FrameSet::labelOwnWindow(const Frame& frame)
{
    xcb_atom_t protocols[] = {x_.atoms().wmDeleteWindow};
    xcb_icccm_set_wm_protocols(x_.xcb(), frame.window, x_.atoms().wmProtocols, 1, protocols);
    const std::string& module = frame.view.module;
    // Both strings of the class end in a zero byte, and size() counts both. "C:\APPS\CALC" gives
    // "CALC"; without a backslash find_last_of returns npos, npos + 1 wraps to 0, and the whole
    // name stays.
    std::string wmClass = module.substr(module.find_last_of('\\') + 1) + '\0' + "Dorvalet" + '\0';
    xcb_icccm_set_wm_class(x_.xcb(), frame.window, uint32_t(wmClass.size()), wmClass.data());
}

void FrameSet::place(Frame& frame, const plat::Rect& bounds)
{
    // The bounds may come from showDragged, so a window dragged away from the model's place
    // differs here and is moved back.
    if (bounds == frame.bounds) return;
    frame.bounds = bounds;
    // A negative edge survives the cast: -20 goes out as 0xFFFFFFEC, and the server takes it as
    // -20 again.
    const uint32_t values[] = {uint32_t(bounds.left), uint32_t(bounds.top),
                               uint32_t(std::max(1, bounds.right - bounds.left)),
                               uint32_t(std::max(1, bounds.bottom - bounds.top))};
    xcb_configure_window(x_.xcb(), frame.window,
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                             XCB_CONFIG_WINDOW_HEIGHT,
                         values);
    // The client is placed by frame.view, so a changed view must be stored before this call, as
    // reconcile does.
    if (frame.client) clients_.place(frame.client, bounds, frame.view);
}

// The window's names and states as tools read them.
void FrameSet::describe(const Frame& frame)
{
    if (!frame.client)
        ewmh_.nameOwnWindow(frame.window, frame.view);
    else if (clients_.handleOf(frame.client) != frame.view.handle)
        return; // the client went, or its id is another window's now
    ewmh_.describe(listed(frame), frame.view, frame.client != 0);
}

// The pixmap is brought to the window's look where it changed, and those parts shown. A new
// pixmap (a window newly shown, moved or sized) is painted whole.
void FrameSet::paint(Frame& frame)
{
    if (!frame.mapped) return;
    // Set before the early returns below: with nothing on the screen, or no difference to the
    // pixmap, the screen already agrees with the view.
    frame.drawn = true;
    const plat::Rect area = picture::intersection(
        frame.bounds, {0, 0, x_.screen()->width_in_pixels, x_.screen()->height_in_pixels});
    if (picture::isEmpty(area)) {
        frame.pixmap.reset(); // nothing of it can show
        return;
    }
    std::vector<plat::Rect> damage;
    // On a screen 640 wide, a window from 600 to 700 holds 600 to 640. Moved to start at 610 it
    // holds 610 to 640, another area, so it gets a new pixmap.
    if (!frame.pixmap || frame.pixmap->area() != area) {
        frame.pixmap = std::make_unique<FramePixmap>(x_, area);
        damage = {area};
    } else {
        // The comparison is with the view last painted, not the one last received, so changes that
        // came while no painting was done are still found.
        damage = picture::damageBetween(frame.painted, frame.view, frame.bounds);
        // The lit title is no part of the view, so the comparison above cannot see it. The whole
        // menu bar is added, which covers the old title and the new one.
        if (frame.paintedMenuTitle != frame.litMenuTitle)
            if (std::optional<plat::Rect> bar = picture::menuBarOf(frame.view))
                damage.push_back(*bar);
    }
    if (damage.empty()) return;
    frame.pixmap->paint(frame.view, frame.litMenuTitle, damage);
    // Recorded only once the pixmap holds this look, because the next damage is measured from
    // here.
    frame.painted = frame.view;
    frame.paintedMenuTitle = frame.litMenuTitle;
    frame.pixmap->copyTo(frame.window, frame.bounds, copyGc_, damage);
}

void FrameSet::lightMenuTitle(uint16_t hwnd, std::optional<std::size_t> title)
{
    auto found = frames_.find(hwnd);
    if (x_.broken() || found == frames_.end() || found->second.litMenuTitle == title) return;
    // Kept even when the frame is unmapped and paint returns at once: the first painting after it
    // shows uses it.
    found->second.litMenuTitle = title;
    paint(found->second);
    x_.flush();
}

void FrameSet::repaint(xcb_window_t window, int x, int y, int width, int height)
{
    auto found = byWindow_.find(window);
    if (found == byWindow_.end()) return;
    Frame& frame = frames_.at(found->second);
    if (!frame.mapped) return;
    // paint sends only what changed, which need not cover the exposed part, so the copy below
    // follows in either case.
    if (!frame.drawn || !frame.pixmap) paint(frame);
    // Sent with the rest of the burst of events, when the display flushes at its end.
    const plat::Rect& at = frame.bounds;
    // A window wholly off the screen has no pixmap even after paint. With the window at left 100,
    // an exposure at x 10 of width 30 becomes 110 to 140 on the screen.
    if (frame.pixmap)
        frame.pixmap->copyTo(frame.window, at, copyGc_,
                             {{at.left + x, at.top + y, at.left + x + width, at.top + y + height}});
}

void FrameSet::reconcile(const plat::DesktopView& desktop, const std::set<uint16_t>& dirty,
                         bool everything)
{
    // Stored before the loop because make works out its bounds from it.
    screenHeight_ = desktop.height;
    // Cleared at the start, since this pass makes and stacks again whatever was waiting for it.
    repairDue_ = false;
    std::map<uint16_t, FrameNow> now;
    for (const auto& [hwnd, frame] : frames_) now[hwnd] = {frame.bounds, frame.mapped, frame.drawn};
    const ReconcilePlan plan = planReconcile(now, desktop, dirty, everything);
    // Steps and desktop windows run in parallel: step i belongs to window i.
    for (std::size_t i = 0; i < plan.windows.size(); ++i) {
        const WindowStep& step = plan.windows[i];
        const plat::WindowView& view = desktop.windows[i];
        Frame& frame = step.make ? make(view) : frames_.at(step.hwnd);
        // Cleared even if the plan asks for no painting, so that a later exposure does not copy an
        // outdated pixmap.
        if (step.changed) frame.drawn = false;
        // A window's view is copied only when it changed: Program Manager's holds every icon.
        if (!step.make && !(frame.view == view)) frame.view = view;
        place(frame, step.bounds);
        if (step.changed) describe(frame);
    }
    destroy(plan.gone);
    // Stacked before they are mapped, windows are exposed only where they show in the end.
    restack(desktop);
    for (const WindowStep& step : plan.windows) show(frames_.at(step.hwnd));
    // Published after restack, which renews stackedClients_ when the order changed.
    ewmh_.publishLists(made_, stackedClients_);
    publishActive(desktop);
    setCursor(desktop.cursor);
    // Painted last, because paint skips a frame that show has not mapped yet.
    for (const WindowStep& step : plan.windows)
        if (step.paint) paint(frames_.at(step.hwnd));
    x_.flush();
}

void FrameSet::destroy(const std::vector<uint16_t>& gone)
{
    for (uint16_t hwnd : gone) {
        const Frame& frame = frames_.at(hwnd);
        // The client leaves before its frame is destroyed: X destroys a window's children along
        // with it.
        if (frame.client) clients_.release(frame.client, hwnd, frame.bounds);
        xcb_destroy_window(x_.xcb(), frame.window);
        byWindow_.erase(frame.window);
        // A gone client's id may be listed twice, for the new window that holds it now as well.
        if (auto listing = std::find(made_.begin(), made_.end(), listed(frame));
            listing != made_.end())
            made_.erase(listing);
        std::erase(stacked_, frame.window);
        // Erased last, as `frame` refers into this map and is read up to here.
        frames_.erase(hwnd);
    }
}

void FrameSet::show(Frame& frame)
{
    if (frame.client) clients_.show(frame.client, frame.bounds, frame.view);
    // Runs for each window at each reconcile; the mapped flag lets a request out only when
    // visibility really changed.
    if (frame.view.visible && !frame.mapped) {
        xcb_map_window(x_.xcb(), frame.window);
        frame.mapped = true;
    } else if (!frame.view.visible && frame.mapped) {
        xcb_unmap_window(x_.xcb(), frame.window);
        frame.mapped = false;
        frame.drawn = false;
        frame.pixmap.reset(); // kept only while the window shows
    }
}

void FrameSet::restack(const plat::DesktopView& desktop)
{
    std::vector<xcb_window_t> order; // bottom-most first
    // The desktop lists its windows top-most first, so they are walked backwards.
    for (auto view = desktop.windows.rbegin(); view != desktop.windows.rend(); ++view)
        order.push_back(frames_.at(view->handle).window);
    // An unchanged order sends nothing. frameReparented empties stacked_ so that this test fails
    // and the frames are stacked anew.
    if (order == stacked_) return;
    stackedClients_.clear();
    for (auto view = desktop.windows.rbegin(); view != desktop.windows.rend(); ++view)
        stackedClients_.push_back(listed(frames_.at(view->handle)));
    // Each window goes just above the one below it, so that one pass gives the whole order.
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (i == 0) {
            const uint32_t mode = XCB_STACK_MODE_BELOW;
            xcb_configure_window(x_.xcb(), order[i], XCB_CONFIG_WINDOW_STACK_MODE, &mode);
            continue;
        }
        // For an order A, B, C: A goes to the bottom, B just above A, C just above B. The sibling
        // comes before the mode, as their mask bits do.
        const uint32_t values[] = {order[i - 1], XCB_STACK_MODE_ABOVE};
        xcb_configure_window(x_.xcb(), order[i],
                             XCB_CONFIG_WINDOW_SIBLING | XCB_CONFIG_WINDOW_STACK_MODE, values);
    }
    stacked_ = order;
}

// Keyboard focus follows the active window: a host client's own while it shows, by its input
// model (focus.h).
void FrameSet::publishActive(const plat::DesktopView& desktop)
{
    xcb_window_t active = XCB_NONE;
    xcb_window_t activeFrame = XCB_NONE;
    bool takesFocus = false;
    for (const plat::WindowView& view : desktop.windows) {
        // An active window that is hidden does not count; if no other qualifies, active stays
        // XCB_NONE.
        if (!view.active || !view.visible) continue;
        const Frame& frame = frames_.at(view.handle);
        // Until its client is mapped, a host window's frame takes the focus, since X refuses focus
        // to a window that cannot be seen.
        takesFocus = frame.client && clients_.mapped(frame.client);
        active = takesFocus ? frame.client : frame.window;
        activeFrame = frame.window;
    }
    if (!ewmh_.publishActive(active)) return;
    // With no active window the focus goes to the pointer root, so keys reach whatever lies under
    // the pointer.
    if (takesFocus)
        focusClient(x_, active, activeFrame);
    else
        xcb_set_input_focus(x_.xcb(), XCB_INPUT_FOCUS_POINTER_ROOT,
                            active ? active : xcb_window_t(XCB_INPUT_FOCUS_POINTER_ROOT),
                            XCB_CURRENT_TIME);
}

void FrameSet::setInvisibleMargins(xcb_window_t client, const plat::FrameExtents& invisible)
{
    auto found = frames_.find(clients_.handleOf(client));
    if (found == frames_.end()) return;
    // Uses the frame's present bounds and view, so the client moves at once without waiting for a
    // reconcile.
    clients_.setInvisibleMargins(client, invisible, found->second.bounds, found->second.view);
    x_.flush();
}

void FrameSet::showDragged(uint16_t hwnd, const plat::Rect& rect)
{
    auto found = frames_.find(hwnd);
    if (found == frames_.end()) return;
    const uint32_t values[] = {uint32_t(rect.left), uint32_t(rect.top)};
    xcb_configure_window(x_.xcb(), found->second.window, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y,
                         values);
    // Only the corner of `rect` counts and the size is kept: bounds from 100 to 300 dragged to 150
    // become 150 to 350. They are recorded so that the next reconcile sees the difference.
    plat::Rect& bounds = found->second.bounds;
    bounds = {rect.left, rect.top, rect.left + (bounds.right - bounds.left),
              rect.top + (bounds.bottom - bounds.top)};
    x_.flush();
}

void FrameSet::setCursor(plat::CursorShape shape)
{
    if (shape == cursorShape_) return;
    cursorShape_ = shape;
    const xcb_cursor_t cursor = shape == plat::CursorShape::Wait ? wait_ : arrow_;
    // Nothing is flushed here: reconcile does so at its end, and a caller using this alone depends
    // on a later flush.
    xcb_change_window_attributes(x_.xcb(), x_.root(), XCB_CW_CURSOR, &cursor);
    // Frames were made with a cursor of their own, so the root's new one does not reach them.
    for (auto& [hwnd, frame] : frames_)
        xcb_change_window_attributes(x_.xcb(), frame.window, XCB_CW_CURSOR, &cursor);
}

const plat::WindowView* FrameSet::viewOfClient(xcb_window_t client) const
{
    const uint16_t hwnd = clients_.handleOf(client);
    // Handle 0 stands for no window, so it is not looked up.
    return hwnd ? viewOf(hwnd) : nullptr;
}

xcb_window_t FrameSet::frameOfClient(xcb_window_t client) const
{
    return windowOf(clients_.handleOf(client));
}

void FrameSet::confirmClientGeometry(xcb_window_t client)
{
    auto found = frames_.find(clients_.handleOf(client));
    if (found != frames_.end()) clients_.confirmGeometry(client, found->second.bounds);
}

uint16_t FrameSet::handleOf(xcb_window_t window) const
{
    auto found = byWindow_.find(window);
    return found == byWindow_.end() ? 0 : found->second;
}

xcb_window_t FrameSet::windowOf(uint16_t hwnd) const
{
    auto found = frames_.find(hwnd);
    return found == frames_.end() ? 0 : found->second.window;
}

uint16_t FrameSet::modalDialogOver(uint16_t hwnd) const
{
    // Looks only at dialogs owned directly by the window, by the views of the last reconcile. If
    // several qualify, the lowest handle wins, as the map is sorted.
    for (const auto& [handle, frame] : frames_)
        if (frame.view.owner == hwnd && frame.view.modal && frame.view.visible) return handle;
    return 0;
}

const plat::WindowView* FrameSet::viewOf(uint16_t hwnd) const
{
    auto found = frames_.find(hwnd);
    // The pointer leads into the frame's record: a reconcile may change what it shows, and it dies
    // with the frame.
    return found == frames_.end() ? nullptr : &found->second.view;
}

} // namespace x11
