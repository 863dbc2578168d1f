// What a client's window is to the window manager, from what its program says of it: a main
// window, a dialog of another window (WM_TRANSIENT_FOR, a dialog's _NET_WM_WINDOW_TYPE), or a
// popup of its own (a menu, a tooltip) that stands as it asks; and whether it draws its own title
// bar (_MOTIF_WM_HINTS without a title).
#pragma once

#include "connection.h"

#include <cstdint>
#include <optional>

namespace x11 {

// The _NET_WM_WINDOW_TYPE that matters here.
enum class WindowType {
    Unset,  // none said, or only types the window manager frames as main windows
    Dialog, // a dialog, or a utility window of another one
    Popup,  // a menu, tooltip, notification, drag icon, combo list, dock or desktop
    Splash, // a splash screen, shown while its program starts
};

struct ClientRole {
    bool popup = false;       // a program's own popup, a splash screen too: never framed
    bool dialog = false;      // framed as a dialog, over its owner when it has one
    xcb_window_t owner = 0;   // the window it is transient for, 0 for none
    bool undecorated = false; // no caption of ours: it draws its own
};

// The decisions, from what was read: transientFor 0 when it names none, motifDecorations the
// decorations field of _MOTIF_WM_HINTS when its flags say it is set.
ClientRole decideRole(xcb_window_t transientFor, WindowType type,
                      std::optional<uint32_t> motifDecorations);

// The questions about a client's role, asked before any answer is read.
struct RoleQuestions {
    xcb_window_t client = 0;
    xcb_get_property_cookie_t transientFor;
    xcb_get_property_cookie_t type;
    xcb_get_property_cookie_t motif;
};
RoleQuestions askRole(Connection& x, xcb_window_t client);
ClientRole roleFrom(Connection& x, const RoleQuestions& questions);
ClientRole clientRole(Connection& x, xcb_window_t client);

} // namespace x11
