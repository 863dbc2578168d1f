/*
 * Brings a desktop model onto an X screen: each machine window gets one X window as its frame, and
 * a host program's window is reparented into such a frame. reconcile() drives the work: it makes,
 * places and describes frames, drops those gone from the model, then stacks, shows, publishes and
 * paints, and flushes at the end. Between reconciles, repaint() and showDragged() work from the
 * bounds and view that the frame remembers. byWindow_ and byClient_ lead from X ids to handles,
 * which are the keys of frames_, so the three maps have to change together.
 */
#include "frames.h"

#include "text.h"

#include "picture/cairo_canvas.h"
#include "picture/draw.h"

#include "icon_title.h"
#include "picture/cp1252.h"

#include <cairo-xcb.h>
#include <xcb/xcb_icccm.h>

#include <algorithm>
#include <cstdio>

namespace x11 {
namespace {

// Glyphs of the X core cursor font.
constexpr uint16_t kArrowGlyph = 68;
constexpr uint16_t kWatchGlyph = 150;

// In the cursor font a shape's mask is the glyph right after it, hence glyph + 1: 68 is masked by
// 69. The foreground is black and the background white.
xcb_cursor_t glyphCursor(xcb_connection_t* c, xcb_font_t font, uint16_t glyph)
{
    xcb_cursor_t cursor = xcb_generate_id(c);
    xcb_create_glyph_cursor(c, cursor, font, font, glyph, glyph + 1, 0, 0, 0, 0xFFFF, 0xFFFF,
                            0xFFFF);
    return cursor;
}

// Asks for one rectangle that covers r whole. Two windows that cover it only together, each a
// half, give false, and the window is painted although nothing of it shows: wasted work, but no
// wrong picture.
bool coveredByOne(const std::vector<plat::Rect>& above, const plat::Rect& r)
{
    return std::any_of(above.begin(), above.end(), [&r](const plat::Rect& a) {
        return a.left <= r.left && a.top <= r.top && a.right >= r.right && a.bottom >= r.bottom;
    });
}

// Visibility is asked first, so a hidden window counts as withdrawn even when its state is
// Minimized.
uint32_t wmStateOf(const plat::WindowView& view)
{
    if (!view.visible) return XCB_ICCCM_WM_STATE_WITHDRAWN;
    return view.state == plat::ShowState::Minimized ? XCB_ICCCM_WM_STATE_ICONIC
                                                    : XCB_ICCCM_WM_STATE_NORMAL;
}

} // namespace

FrameSet::FrameSet(Connection& x) : x_(x)
{
    xcb_font_t font = xcb_generate_id(x.xcb());
    xcb_open_font(x.xcb(), font, 6, "cursor");
    arrow_ = glyphCursor(x.xcb(), font, kArrowGlyph);
    wait_ = glyphCursor(x.xcb(), font, kWatchGlyph);
    // The cursors outlive the font they were made from, so it can be closed at once.
    xcb_close_font(x.xcb(), font);
    handleAtom_ = x.atom("_DORVALET_HWND");
    xcb_change_window_attributes(x.xcb(), x.root(), XCB_CW_CURSOR, &arrow_);
    // The desktop is teal, as Windows 3.1's default colours have it.
    const uint32_t teal = 0x008080;
    xcb_change_window_attributes(x.xcb(), x.root(), XCB_CW_BACK_PIXEL, &teal);
    // A new background pixel shows only where the server next clears the window. Width and height
    // 0 mean everything to the far edges, so this clears the whole root.
    xcb_clear_area(x.xcb(), 0, x.root(), 0, 0, 0, 0);
}

FrameSet::~FrameSet()
{
    // cairo keeps what it learned of a connection until it is told that the connection goes: a
    // later connection of this process at the same address would be taken for this one.
    cairo_surface_t* surface = cairo_xcb_surface_create(x_.xcb(), x_.root(), x_.visual(), 1, 1);
    // This comes before the check for a broken connection, because what cairo remembers lives in
    // this process and has to go in either case; the requests further down need a working
    // connection.
    if (cairo_device_t* device = cairo_surface_get_device(surface)) cairo_device_finish(device);
    cairo_surface_destroy(surface);
    if (x_.broken()) return;
    for (auto& [hwnd, frame] : frames_) xcb_destroy_window(x_.xcb(), frame.window);
    xcb_ewmh_set_client_list(x_.ewmh(), 0, 0, nullptr);
    xcb_ewmh_set_client_list_stacking(x_.ewmh(), 0, 0, nullptr);
    xcb_ewmh_set_active_window(x_.ewmh(), 0, XCB_NONE);
    xcb_free_cursor(x_.xcb(), arrow_);
    xcb_free_cursor(x_.xcb(), wait_);
    x_.flush();
}

plat::Rect FrameSet::boundsOf(const plat::WindowView& view, int screenHeight)
{
    if (view.state != plat::ShowState::Minimized) return view.rect;
    // An icon's X window holds its title too, which is wider than the icon and stands under it.
    const plat::Rect title = plat::layoutIconTitle(view.rect, view.caption).rect;
    const int bottom = std::max(view.rect.bottom, title.bottom);
    // The title may reach below the screen and is cut there, but at least one row under the icon
    // stays. On a screen 480 high, an icon ending at 450 with a title to 500 gives 480; an icon
    // ending at 480 gives 481.
    return {
        std::min(view.rect.left, title.left), view.rect.top, std::max(view.rect.right, title.right),
        std::max(view.rect.bottom + 1, std::min(bottom, std::max(screenHeight, view.rect.bottom)))};
}

// Called for a handle that frames_ does not hold yet. The window is left unmapped, since show()
// maps it only after restack() has put it in its place.
FrameSet::Frame& FrameSet::make(const plat::WindowView& view)
{
    Frame& frame = frames_[view.handle];
    frame.window = xcb_generate_id(x_.xcb());
    frame.bounds = boundsOf(view, screenHeight_);
    // X reads the values in the order of the mask's bits, lowest first: background, events,
    // cursor. A further attribute has to go into the array at its bit's place.
    const uint32_t mask = XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK | XCB_CW_CURSOR;
    const uint32_t values[] = {0x008080,
                               XCB_EVENT_MASK_EXPOSURE | XCB_EVENT_MASK_BUTTON_PRESS |
                                   XCB_EVENT_MASK_BUTTON_RELEASE | XCB_EVENT_MASK_BUTTON_MOTION |
                                   XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_FOCUS_CHANGE,
                               cursorShape_ == plat::CursorShape::Wait ? wait_ : arrow_};
    // X refuses a window of width or height 0, so an empty rectangle still gets one pixel.
    const int width = std::max(1, frame.bounds.right - frame.bounds.left);
    const int height = std::max(1, frame.bounds.bottom - frame.bounds.top);
    xcb_create_window(x_.xcb(), XCB_COPY_FROM_PARENT, frame.window, x_.root(),
                      int16_t(frame.bounds.left), int16_t(frame.bounds.top), uint16_t(width),
                      uint16_t(height), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, x_.screen()->root_visual,
                      mask, values);
    // A property of format 32 is read as 32-bit items, so the 16-bit handle is widened before its
    // address is passed.
    const uint32_t handle = view.handle;
    xcb_change_property(x_.xcb(), XCB_PROP_MODE_REPLACE, frame.window, handleAtom_,
                        XCB_ATOM_CARDINAL, 32, 1, &handle);
    byWindow_[frame.window] = view.handle;
    if (view.hostClient) {
        frame.client = view.hostClient;
        // frameClient() files the client under frame.view.handle and sizes it by the view's state,
        // so the view has to be stored before the call.
        frame.view = view;
        frameClient(frame);
    } else {
        xcb_atom_t protocols[] = {x_.atoms().wmDeleteWindow};
        xcb_icccm_set_wm_protocols(x_.xcb(), frame.window, x_.atoms().wmProtocols, 1, protocols);
        // The module's base name is the instance, so that tools find a program's windows by it.
        std::string module = view.module.substr(view.module.find_last_of('\\') + 1);
        // WM_CLASS is two strings, each ended by a null, and size() counts both nulls: CALC.EXE
        // gives 8 + 1 + 8 + 1 = 18 bytes. A module without a backslash is kept whole, as npos + 1
        // wraps to 0.
        std::string wmClass = module + '\0' + "Dorvalet" + '\0';
        xcb_icccm_set_wm_class(x_.xcb(), frame.window, uint32_t(wmClass.size()), wmClass.data());
    }
    // listed() picks the client if there is one, so this has to follow the setting of
    // frame.client.
    made_.push_back(listed(frame));
    return frame;
}

void FrameSet::place(Frame& frame, const plat::Rect& bounds)
{
    // The remembered bounds stand for what the server was last told. showDragged() writes the
    // dragged place into them, which is why a model that says otherwise is seen as a difference
    // here and moves the window back.
    if (bounds == frame.bounds) return;
    frame.bounds = bounds;
    // Negative places pass through the unsigned cast unharmed: -5 becomes 0xFFFFFFFB, of which the
    // server reads the low 16 bits as signed, again -5.
    const uint32_t values[] = {uint32_t(bounds.left), uint32_t(bounds.top),
                               uint32_t(std::max(1, bounds.right - bounds.left)),
                               uint32_t(std::max(1, bounds.bottom - bounds.top))};
    xcb_configure_window(x_.xcb(), frame.window,
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                             XCB_CONFIG_WINDOW_HEIGHT,
                         values);
    // The client's size is derived from frame.bounds, so it is placed after they are updated.
    if (frame.client) placeClient(frame);
}

// The window's names and states as tools read them.
void FrameSet::describe(const Frame& frame)
{
    const plat::WindowView& view = frame.view;
    const xcb_window_t target = listed(frame);
    // A host client keeps the names it gave itself; only states and extents are written on it.
    // Once it is gone nothing is written, as its id may name no window or another one.
    if (!frame.client) {
        const std::string title = host::picture::utf8Of(view.caption);
        xcb_ewmh_set_wm_name(x_.ewmh(), frame.window, uint32_t(title.size()), title.data());
        xcb_icccm_set_wm_name(x_.xcb(), frame.window, x_.atoms().utf8String, 8,
                              uint32_t(title.size()), title.data());
    } else if (!frame.clientAlive) {
        return;
    }
    std::vector<xcb_atom_t> states;
    if (view.state == plat::ShowState::Minimized) states.push_back(x_.ewmh()->_NET_WM_STATE_HIDDEN);
    if (view.state == plat::ShowState::Maximized) {
        states.push_back(x_.ewmh()->_NET_WM_STATE_MAXIMIZED_VERT);
        states.push_back(x_.ewmh()->_NET_WM_STATE_MAXIMIZED_HORZ);
    }
    // The list is written even when empty, since that is what wipes a hidden or maximized state
    // left from before.
    xcb_ewmh_set_wm_state(x_.ewmh(), target, uint32_t(states.size()), states.data());
    // WM_STATE holds two items, the state and an icon window, of which there is none here.
    const uint32_t wmState[] = {wmStateOf(view), XCB_NONE};
    xcb_change_property(x_.xcb(), XCB_PROP_MODE_REPLACE, target, x_.atoms().wmState,
                        x_.atoms().wmState, 32, 2, wmState);
    // The machine draws the whole of its own windows: their frame is part of the client.
    const FrameExtents e = frame.client ? hostFrameExtents() : FrameExtents{};
    xcb_ewmh_set_frame_extents(x_.ewmh(), target, uint32_t(e.left), uint32_t(e.right),
                               uint32_t(e.top), uint32_t(e.bottom));
}

void FrameSet::paint(Frame& frame)
{
    // An unmapped window has nowhere to keep a picture. It stays undrawn, and the reconcile that
    // shows it paints it.
    if (!frame.mapped) return;
    frame.drawn = true;
    // Exposures that the server made before this request are painted over by what follows it.
    frame.drawnAt = xcb_no_operation(x_.xcb()).sequence;
    const int width = std::max(1, frame.bounds.right - frame.bounds.left);
    const int height = std::max(1, frame.bounds.bottom - frame.bounds.top);
    cairo_surface_t* surface =
        cairo_xcb_surface_create(x_.xcb(), frame.window, x_.visual(), width, height);
    cairo_t* cr = cairo_create(surface);
    // Drawing is given in desktop coordinates, as the fill with frame.bounds shows, so the canvas
    // is told which desktop point is the X window's top left corner.
    host::picture::CairoCanvas cairoCanvas(cr, {frame.bounds.left, frame.bounds.top});
    host::picture::Canvas& canvas = cairoCanvas;
    // An icon's window is wider than the icon or its title needs at every height, so the rest is
    // first filled with the desktop's colour.
    if (frame.view.state == plat::ShowState::Minimized)
        canvas.fill(frame.bounds, host::picture::Colour{0x008080});
    host::picture::drawWindowView(canvas, frame.view);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    cairo_surface_destroy(surface);
}

void FrameSet::repaint(xcb_window_t window, uint32_t exposedAt)
{
    auto found = byWindow_.find(window);
    if (found == byWindow_.end()) return;
    // The signed difference keeps the order right when the 32-bit sequence number wraps: an
    // exposure at 0xFFFFFFFE against a painting at 5 gives -7 and is skipped. A frame not yet
    // drawn is painted whatever the numbers say.
    Frame& frame = frames_.at(found->second);
    // Mapping a window exposes it before the reconcile paints it: that exposure is painted already.
    if (frame.drawn && int32_t(exposedAt - frame.drawnAt) < 0) return;
    paint(frame);
}

void FrameSet::reconcile(const plat::DesktopView& desktop, const std::set<uint16_t>& dirty,
                         bool everything)
{
    // make() measures new windows with screenHeight_, so it has to be set before the loop;
    // otherwise a new icon could be cut at the old screen's edge and then moved at once.
    screenHeight_ = desktop.height;
    repairDue_ = false;
    std::set<uint16_t> present;
    for (const plat::WindowView& view : desktop.windows) {
        present.insert(view.handle);
        const bool isNew = !frames_.contains(view.handle);
        Frame& frame = isNew ? make(view) : frames_.at(view.handle);
        const plat::Rect bounds = boundsOf(view, desktop.height);
        // Has to be taken before place() overwrites the bounds. A mere move counts too, and so
        // leads to a fresh painting.
        const bool resized = bounds != frame.bounds;
        const bool changed = isNew || everything || dirty.contains(view.handle) || resized ||
                             view.visible != frame.mapped;
        if (changed) frame.drawn = false;
        // Stored before place() and describe(), which both read it: a window just restored from an
        // icon would otherwise still look minimized to placeClient(), and its client would not be
        // resized.
        frame.view = view;
        place(frame, bounds);
        if (changed) describe(frame);
    }
    for (auto it = frames_.begin(); it != frames_.end();) {
        if (present.contains(it->first)) {
            ++it;
            continue;
        }
        // Destroying an X window destroys its children as well, so the client has to be moved out
        // first.
        releaseClient(it->second);
        xcb_destroy_window(x_.xcb(), it->second.window);
        byWindow_.erase(it->second.window);
        // A gone client's id may be listed twice, for the new window that holds it now as well.
        if (auto listing = std::find(made_.begin(), made_.end(), listed(it->second));
            listing != made_.end())
            made_.erase(listing);
        std::erase(stacked_, it->second.window);
        it = frames_.erase(it);
    }
    // Stacked before they are mapped, windows are exposed only where they show in the end.
    restack(desktop);
    // The pointers hold because std::map does not move its entries and no frame is added or erased
    // from here on.
    std::vector<Frame*> toPaint;
    std::vector<plat::Rect> above; // the shown windows above the one at hand
    for (const plat::WindowView& view : desktop.windows) {
        Frame& frame = frames_.at(view.handle);
        show(frame);
        // A hidden window is neither painted nor counted as covering others. show() has still run
        // for it, as that is what unmaps it.
        if (!view.visible) continue;
        // A window that one above it covers whole shows nothing: it is painted once it shows.
        if (!frame.drawn && !coveredByOne(above, frame.bounds)) toPaint.push_back(&frame);
        above.push_back(frame.bounds);
    }
    // Has to follow show(): X refuses the focus to a window that is not viewable, and the choice
    // between client and frame rests on clientMapped, which show() updates.
    publishLists(desktop);
    setCursor(desktop.cursor);
    for (Frame* frame : toPaint) paint(*frame);
    x_.flush();
}

void FrameSet::show(Frame& frame)
{
    // The client is mapped inside its still unmapped frame, so that both appear together when the
    // frame is mapped.
    if (frame.client) showClient(frame);
    if (frame.view.visible && !frame.mapped) {
        xcb_map_window(x_.xcb(), frame.window);
        frame.mapped = true;
    } else if (!frame.view.visible && frame.mapped) {
        xcb_unmap_window(x_.xcb(), frame.window);
        frame.mapped = false;
        // The server need not keep the contents of an unmapped window, so it has to be painted
        // again when it returns.
        frame.drawn = false;
    }
}

// The model lists the top-most window first. For handles 1, 2, 3 from the top, 3 goes to the
// bottom, 2 above 3 and 1 above 2, so each sibling already stands in its final place when it is
// named. Hidden windows are stacked too and later appear at the right height.
void FrameSet::restack(const plat::DesktopView& desktop)
{
    std::vector<xcb_window_t> order; // bottom-most first
    for (auto view = desktop.windows.rbegin(); view != desktop.windows.rend(); ++view)
        order.push_back(frames_.at(view->handle).window);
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
        const uint32_t values[] = {order[i - 1], XCB_STACK_MODE_ABOVE};
        xcb_configure_window(x_.xcb(), order[i],
                             XCB_CONFIG_WINDOW_SIBLING | XCB_CONFIG_WINDOW_STACK_MODE, values);
    }
    stacked_ = order;
}

void FrameSet::publishLists(const plat::DesktopView& desktop)
{
    if (made_ != publishedMade_ || stackedClients_ != publishedStacked_) {
        xcb_ewmh_set_client_list(x_.ewmh(), 0, uint32_t(made_.size()), made_.data());
        xcb_ewmh_set_client_list_stacking(x_.ewmh(), 0, uint32_t(stackedClients_.size()),
                                          stackedClients_.data());
        publishedMade_ = made_;
        publishedStacked_ = stackedClients_;
    }
    xcb_window_t active = XCB_NONE;
    bool takesFocus = false;
    for (const plat::WindowView& view : desktop.windows) {
        if (!view.active || !view.visible) continue;
        const Frame& frame = frames_.at(view.handle);
        // A host window that is an icon has its client unmapped, and an unmapped window cannot
        // hold the focus, so the frame stands in for it.
        active = frame.client && frame.clientMapped ? frame.client : frame.window;
        takesFocus = frame.client && frame.clientMapped;
    }
    // Focus is set only when the active window changes, so a reconcile that leaves it alone does
    // not pull the focus back each time.
    if (active == active_) return;
    active_ = active;
    xcb_ewmh_set_active_window(x_.ewmh(), 0, active);
    // Keyboard focus follows the active window.
    xcb_set_input_focus(x_.xcb(), XCB_INPUT_FOCUS_POINTER_ROOT,
                        active ? active : xcb_window_t(XCB_INPUT_FOCUS_POINTER_ROOT),
                        XCB_CURRENT_TIME);
    // A client that takes part in WM_TAKE_FOCUS is told as well, so that it can pass the focus on
    // to one of its own windows.
    if (takesFocus && supportsProtocol(x_, active, x_.atoms().wmTakeFocus))
        sendProtocol(x_, active, x_.atoms().wmTakeFocus);
}

void FrameSet::showDragged(uint16_t hwnd, const plat::Rect& rect)
{
    auto found = frames_.find(hwnd);
    if (found == frames_.end()) return;
    const uint32_t values[] = {uint32_t(rect.left), uint32_t(rect.top)};
    xcb_configure_window(x_.xcb(), found->second.window, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y,
                         values);
    // Only the corner of rect counts and the size stays: bounds 10,10 to 210,110 dragged to 50,60
    // become 50,60 to 250,160.
    found->second.bounds = {rect.left, rect.top,
                            rect.left + (found->second.bounds.right - found->second.bounds.left),
                            rect.top + (found->second.bounds.bottom - found->second.bounds.top)};
    x_.flush();
}

// Each frame has a cursor of its own and does not follow the root's, so all are set. Frames made
// earlier in the same reconcile got the old shape and are corrected here. The requests are not
// flushed by this method.
void FrameSet::setCursor(plat::CursorShape shape)
{
    if (shape == cursorShape_) return;
    cursorShape_ = shape;
    const xcb_cursor_t cursor = shape == plat::CursorShape::Wait ? wait_ : arrow_;
    xcb_change_window_attributes(x_.xcb(), x_.root(), XCB_CW_CURSOR, &cursor);
    for (auto& [hwnd, frame] : frames_)
        xcb_change_window_attributes(x_.xcb(), frame.window, XCB_CW_CURSOR, &cursor);
}

// The order is left, right, top, bottom, so the top is 4 + 18 + 1 = 23. A frame of 200 by 150
// leaves its client 192 by 123.
FrameExtents FrameSet::hostFrameExtents()
{
    // A sizing frame of 4 px, and under its top edge the caption bar and the line below it.
    return {4, 4, 4 + 18 + 1, 4};
}

void FrameSet::frameClient(Frame& frame)
{
    // A new event mask replaces the old one whole, so the input events are named again. The
    // redirect turns the client's own attempts to map or configure itself into requests to this
    // connection, and is in force before the client is moved in.
    const uint32_t frameEvents[] = {
        XCB_EVENT_MASK_EXPOSURE | XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE |
        XCB_EVENT_MASK_BUTTON_MOTION | XCB_EVENT_MASK_KEY_PRESS |
        XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY};
    xcb_change_window_attributes(x_.xcb(), frame.window, XCB_CW_EVENT_MASK, frameEvents);
    const uint32_t clientEvents[] = {XCB_EVENT_MASK_STRUCTURE_NOTIFY |
                                     XCB_EVENT_MASK_PROPERTY_CHANGE};
    xcb_change_window_attributes(x_.xcb(), frame.client, XCB_CW_EVENT_MASK, clientEvents);
    // Should the machine go, the client goes back to the root instead of with its frame.
    xcb_change_save_set(x_.xcb(), XCB_SET_MODE_INSERT, frame.client);
    const FrameExtents e = hostFrameExtents();
    // The frame is the client's border now.
    const uint32_t noBorder = 0;
    xcb_configure_window(x_.xcb(), frame.client, XCB_CONFIG_WINDOW_BORDER_WIDTH, &noBorder);
    xcb_reparent_window(x_.xcb(), frame.client, frame.window, int16_t(e.left), int16_t(e.top));
    // A click in the client activates its window first, then goes on to the client.
    xcb_grab_button(x_.xcb(), 0, frame.client, XCB_EVENT_MASK_BUTTON_PRESS, XCB_GRAB_MODE_SYNC,
                    XCB_GRAB_MODE_ASYNC, XCB_NONE, XCB_NONE, XCB_BUTTON_INDEX_1, XCB_MOD_MASK_ANY);
    // Has to come before placeClient(), whose confirmClientGeometry() finds the frame through this
    // entry.
    byClient_[frame.client] = frame.view.handle;
    // A client framed again is no longer one let go, and releasedToRoot() must not go on saying
    // so.
    released_.erase(frame.client);
    placeClient(frame);
}

// Inside the frame the client's corner is fixed and only its size follows the bounds. An icon's
// bounds are those of its cell, so a minimized window leaves the client at its former size.
void FrameSet::placeClient(Frame& frame)
{
    if (!frame.clientAlive || frame.view.state == plat::ShowState::Minimized) return;
    const FrameExtents e = hostFrameExtents();
    const plat::Rect& r = frame.bounds;
    const uint32_t values[] = {uint32_t(e.left), uint32_t(e.top),
                               uint32_t(std::max(1, r.right - r.left - e.left - e.right)),
                               uint32_t(std::max(1, r.bottom - r.top - e.top - e.bottom))};
    xcb_configure_window(x_.xcb(), frame.client,
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                             XCB_CONFIG_WINDOW_HEIGHT,
                         values);
    confirmClientGeometry(frame.client);
}

// The notice carries root coordinates, whereas the server's own would give the place inside the
// frame. For a frame at 100,50 it says 104,73. A client that no frame holds gets nothing.
void FrameSet::confirmClientGeometry(xcb_window_t client)
{
    auto found = byClient_.find(client);
    if (found == byClient_.end()) return;
    const Frame& frame = frames_.at(found->second);
    const FrameExtents e = hostFrameExtents();
    const plat::Rect& r = frame.bounds;
    xcb_configure_notify_event_t notice{};
    notice.response_type = XCB_CONFIGURE_NOTIFY;
    notice.event = client;
    notice.window = client;
    notice.x = int16_t(r.left + e.left);
    notice.y = int16_t(r.top + e.top);
    notice.width = uint16_t(std::max(1, r.right - r.left - e.left - e.right));
    notice.height = uint16_t(std::max(1, r.bottom - r.top - e.top - e.bottom));
    xcb_send_event(x_.xcb(), 0, client, XCB_EVENT_MASK_STRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&notice));
}

// The client shows while its window is shown and not an icon.
void FrameSet::showClient(Frame& frame)
{
    if (!frame.clientAlive) return;
    const bool shown = frame.view.visible && frame.view.state != plat::ShowState::Minimized;
    if (shown && !frame.clientMapped) {
        // While the window was an icon placeClient() did nothing, so the client is brought to the
        // present size before it shows.
        placeClient(frame);
        xcb_map_window(x_.xcb(), frame.client);
        frame.clientMapped = true;
    } else if (!shown && frame.clientMapped) {
        // Counted so that the coming UnmapNotify can be told from a withdrawal by the client
        // itself; consumeExpectedUnmap() takes the count down again.
        ++expectedUnmaps_[frame.client];
        xcb_unmap_window(x_.xcb(), frame.client);
        frame.clientMapped = false;
    }
}

// Leaves the client unmapped on the root at its frame's corner and out of the save-set. Unmapping
// comes first, because the server maps a window again after reparenting it if it was mapped
// before. The unmap is counted only when the client was mapped, since otherwise no notice follows.
void FrameSet::releaseClient(Frame& frame)
{
    if (!frame.client || !frame.clientAlive) return;
    byClient_.erase(frame.client);
    if (frame.clientMapped) ++expectedUnmaps_[frame.client];
    xcb_unmap_window(x_.xcb(), frame.client);
    xcb_reparent_window(x_.xcb(), frame.client, x_.root(), int16_t(frame.bounds.left),
                        int16_t(frame.bounds.top));
    xcb_change_save_set(x_.xcb(), XCB_SET_MODE_DELETE, frame.client);
    released_.insert(frame.client);
}

const plat::WindowView* FrameSet::viewOfClient(xcb_window_t client) const
{
    auto found = byClient_.find(client);
    return found == byClient_.end() ? nullptr : viewOf(found->second);
}

uint16_t FrameSet::handleOfClient(xcb_window_t client) const
{
    auto found = byClient_.find(client);
    return found == byClient_.end() ? 0 : found->second;
}

// Uses up one count with each true answer, so it is to be asked once for each unmap notice: after
// two hidings it says true twice, then false.
bool FrameSet::consumeExpectedUnmap(xcb_window_t client)
{
    auto found = expectedUnmaps_.find(client);
    if (found == expectedUnmaps_.end()) return false;
    if (--found->second == 0) expectedUnmaps_.erase(found);
    return true;
}

void FrameSet::clientDestroyed(xcb_window_t client)
{
    // A leftover count would swallow the first real withdrawal of a later window with the same id,
    // so both records go even when no frame holds the client.
    expectedUnmaps_.erase(client);
    released_.erase(client);
    auto found = byClient_.find(client);
    if (found == byClient_.end()) return;
    // The frame stays until the model drops its window, and keeps the client's id so that
    // reconcile() can still find its entry in made_. The flag stops further requests to that id.
    frames_.at(found->second).clientAlive = false;
    byClient_.erase(found);
}

xcb_window_t FrameSet::frameOfClient(xcb_window_t client) const
{
    auto found = byClient_.find(client);
    return found == byClient_.end() ? 0 : frames_.at(found->second).window;
}

// Only the record changes. If the model still has the window shown and not minimized at the next
// reconcile, showClient() maps the client again.
void FrameSet::clientWithdrew(xcb_window_t client)
{
    auto found = byClient_.find(client);
    if (found != byClient_.end()) frames_.at(found->second).clientMapped = false;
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

// The pointer leads into the frame itself: a reconcile overwrites the view behind it, and ends it
// when the window is gone from the model.
const plat::WindowView* FrameSet::viewOf(uint16_t hwnd) const
{
    auto found = frames_.find(hwnd);
    return found == frames_.end() ? nullptr : &found->second.view;
}

} // namespace x11
