#include "client_role.h"

#include "reply.h"

#include <xcb/xcb_icccm.h>

namespace x11 {
namespace {

// The Motif hints' flags and decorations that say whether a title bar is wanted.
constexpr uint32_t kMotifHasDecorations = 1u << 1;
constexpr uint32_t kMotifDecorateAll = 1u << 0;
constexpr uint32_t kMotifDecorateTitle = 1u << 3;

WindowType typeOf(xcb_ewmh_connection_t* ewmh, const xcb_ewmh_get_atoms_reply_t& types)
{
    // The first type the window manager knows is the one meant; the rest are fallbacks.
    for (uint32_t i = 0; i < types.atoms_len; ++i) {
        const xcb_atom_t type = types.atoms[i];
        if (type == ewmh->_NET_WM_WINDOW_TYPE_DIALOG || type == ewmh->_NET_WM_WINDOW_TYPE_UTILITY)
            return WindowType::Dialog;
        if (type == ewmh->_NET_WM_WINDOW_TYPE_NORMAL) return WindowType::Unset;
        if (type == ewmh->_NET_WM_WINDOW_TYPE_SPLASH) return WindowType::Splash;
        for (xcb_atom_t popup :
             {ewmh->_NET_WM_WINDOW_TYPE_MENU, ewmh->_NET_WM_WINDOW_TYPE_DROPDOWN_MENU,
              ewmh->_NET_WM_WINDOW_TYPE_POPUP_MENU, ewmh->_NET_WM_WINDOW_TYPE_TOOLTIP,
              ewmh->_NET_WM_WINDOW_TYPE_NOTIFICATION, ewmh->_NET_WM_WINDOW_TYPE_COMBO,
              ewmh->_NET_WM_WINDOW_TYPE_DND, ewmh->_NET_WM_WINDOW_TYPE_DOCK,
              ewmh->_NET_WM_WINDOW_TYPE_DESKTOP})
            if (type == popup) return WindowType::Popup;
    }
    return WindowType::Unset;
}

} // namespace

ClientRole decideRole(xcb_window_t transientFor, WindowType type,
                      std::optional<uint32_t> motifDecorations)
{
    ClientRole role;
    // A popup that belongs to another window is that program's own business; one that stands
    // alone is framed as before, as a main window. A splash screen only tells that its program
    // starts: it stands as it asks, and the program's window is the one that follows it.
    if ((type == WindowType::Popup && transientFor) || type == WindowType::Splash) {
        role.popup = true;
        return role;
    }
    role.dialog = transientFor != 0 || type == WindowType::Dialog;
    role.owner = transientFor;
    if (motifDecorations) {
        // With "all" set, the other bits name what is taken away from all.
        const bool all = *motifDecorations & kMotifDecorateAll;
        const bool title = (*motifDecorations & kMotifDecorateTitle) != 0;
        role.undecorated = all ? title : !title;
    }
    return role;
}

RoleQuestions askRole(Connection& x, xcb_window_t client)
{
    return {client, xcb_icccm_get_wm_transient_for(x.xcb(), client),
            xcb_ewmh_get_wm_window_type(x.ewmh(), client),
            xcb_get_property(x.xcb(), 0, client, x.atoms().motifWmHints, XCB_ATOM_ANY, 0, 5)};
}

ClientRole roleFrom(Connection& x, const RoleQuestions& questions)
{
    xcb_window_t owner = XCB_NONE;
    if (!xcb_icccm_get_wm_transient_for_reply(x.xcb(), questions.transientFor, &owner, nullptr))
        owner = XCB_NONE;
    WindowType type = WindowType::Unset;
    xcb_ewmh_get_atoms_reply_t types{};
    if (xcb_ewmh_get_wm_window_type_reply(x.ewmh(), questions.type, &types, nullptr)) {
        type = typeOf(x.ewmh(), types);
        xcb_ewmh_get_atoms_reply_wipe(&types);
    }
    std::optional<uint32_t> decorations;
    if (const Reply<xcb_get_property_reply_t> motif{
            xcb_get_property_reply(x.xcb(), questions.motif, nullptr)};
        motif && motif->format == 32 && xcb_get_property_value_length(motif.get()) >= 3 * 4) {
        const auto* fields = static_cast<const uint32_t*>(xcb_get_property_value(motif.get()));
        if (fields[0] & kMotifHasDecorations) decorations = fields[2];
    }
    ClientRole role = decideRole(owner, type, decorations);
    // A window transient for the root, or for itself, is a dialog of no window in particular.
    if (role.owner == x.root() || role.owner == questions.client) role.owner = XCB_NONE;
    return role;
}

ClientRole clientRole(Connection& x, xcb_window_t client)
{
    return roleFrom(x, askRole(x, client));
}

} // namespace x11
