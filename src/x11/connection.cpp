/*
 * Opens an X connection in stages: connect, find the screen and its root visual, fill the EWMH
 * atoms, then look up the others. A stage that fails sets the error and returns null, and the
 * destructor releases what was reached by then. Each remaining atom costs its own wait, once per
 * connection.
 */
#include "connection.h"

#include <cstring>

namespace x11 {
namespace {

// The server lists visuals under their depths, so finding the root's by id takes both loops. Null
// when no depth lists it.
xcb_visualtype_t* visualOf(xcb_screen_t* screen)
{
    for (auto depth = xcb_screen_allowed_depths_iterator(screen); depth.rem;
         xcb_depth_next(&depth)) {
        for (auto visual = xcb_depth_visuals_iterator(depth.data); visual.rem;
             xcb_visualtype_next(&visual))
            if (visual.data->visual_id == screen->root_visual) return visual.data;
    }
    return nullptr;
}

} // namespace

std::unique_ptr<Connection> Connection::open(const std::string& displayName, std::string& error)
{
    std::unique_ptr<Connection> connection(new Connection);
    int screenNumber = 0;
    connection->name_ = displayName;
    connection->connection_ = xcb_connect(displayName.c_str(), &screenNumber);
    // xcb_connect hands back an object even when it fails, so failure has to be asked for, and the
    // destructor still disconnects that object.
    if (xcb_connection_has_error(connection->connection_)) {
        error = "cannot open the X display " + displayName;
        return nullptr;
    }
    auto screens = xcb_setup_roots_iterator(xcb_get_setup(connection->connection_));
    // Screens are records of varying size, so number 2 is reached by two steps from the first, not
    // by an index.
    for (int i = 0; i < screenNumber && screens.rem; ++i) xcb_screen_next(&screens);
    connection->screen_ = screens.data;
    connection->visual_ = visualOf(connection->screen_);
    if (!connection->screen_ || !connection->visual_) {
        error = "the X display " + displayName + " has no usable screen";
        return nullptr;
    }
    xcb_intern_atom_cookie_t* cookies =
        xcb_ewmh_init_atoms(connection->connection_, &connection->ewmh_);
    if (!xcb_ewmh_init_atoms_replies(&connection->ewmh_, cookies, nullptr)) {
        error = "the X display " + displayName + " did not answer";
        return nullptr;
    }
    // Set only once the replies have filled ewmh_, so that the destructor does not wipe one that
    // was never completed.
    connection->ewmhReady_ = true;
    Atoms& atoms = connection->atoms_;
    atoms.wmProtocols = connection->ewmh_.WM_PROTOCOLS;
    atoms.wmDeleteWindow = connection->atom("WM_DELETE_WINDOW");
    atoms.wmTakeFocus = connection->atom("WM_TAKE_FOCUS");
    atoms.wmState = connection->atom("WM_STATE");
    atoms.wmChangeState = connection->atom("WM_CHANGE_STATE");
    atoms.endSession = connection->atom("_DORVALET_END_SESSION");
    atoms.utf8String = connection->atom("UTF8_STRING");
    atoms.motifWmHints = connection->atom("_MOTIF_WM_HINTS");
    atoms.gtkFrameExtents = connection->atom("_GTK_FRAME_EXTENTS");
    atoms.netStartupId = connection->atom("_NET_STARTUP_ID");
    return connection;
}

Connection::~Connection()
{
    if (ewmhReady_) xcb_ewmh_connection_wipe(&ewmh_);
    if (connection_) xcb_disconnect(connection_);
}

xcb_atom_t Connection::atom(const char* name) const
{
    // The 0 has the server create a name it does not know yet, so NONE comes back only when the
    // request itself fails.
    const Reply<xcb_intern_atom_reply_t> reply{xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, 0, uint16_t(std::strlen(name)), name), nullptr)};
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// Errors caused by those earlier requests have arrived by then too, and wait in xcb's event queue.
void Connection::roundTrip() const
{
    // Any request with a reply will do: its answer comes after every request before it.
    Reply<xcb_get_input_focus_reply_t>{
        xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr)};
}

} // namespace x11
