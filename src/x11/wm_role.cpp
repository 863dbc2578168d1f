/*
 * Takes the window manager's role on a display, announces it in the root's properties, and finds
 * the machine's own manager from another connection. claimWindowManager must succeed before
 * announceWindowManager is called, because the latter overwrites the root's properties without
 * asking. findMachineWindowManager follows what was announced: from the root to the check window,
 * and from there to its name.
 */
#include "wm_role.h"

#include <xcb/xcb_icccm.h>

#include <cstring>
#include <vector>

namespace x11 {

bool claimWindowManager(Connection& x, std::string& error)
{
    // The X server lets one client at a time select the substructure redirect on a window, so a
    // refusal here means that the place is taken.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT |
                          XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE |
                          XCB_EVENT_MASK_BUTTON_PRESS;
    xcb_void_cookie_t cookie =
        xcb_change_window_attributes_checked(x.xcb(), x.root(), XCB_CW_EVENT_MASK, &mask);
    // The checked request waits for the server's answer, so the outcome is known before anything
    // is announced.
    if (const Reply<xcb_generic_error_t> failure{xcb_request_check(x.xcb(), cookie)}) {
        error = "another window manager runs on the X display " + x.name();
        return false;
    }
    return true;
}

xcb_window_t announceWindowManager(Connection& x)
{
    xcb_ewmh_connection_t* ewmh = x.ewmh();
    xcb_window_t check = xcb_generate_id(x.xcb());
    // The values stand in the order of their mask bits: override-redirect first, which keeps the
    // window from being managed as a client, then the event mask.
    const uint32_t values[] = {1, XCB_EVENT_MASK_PROPERTY_CHANGE};
    xcb_create_window(x.xcb(), XCB_COPY_FROM_PARENT, check, x.root(), -1, -1, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT,
                      XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK, values);
    // EWMH wants the property on both windows: the root's leads to the check window, and the check
    // window's names itself, which tells a live one from a leftover.
    xcb_ewmh_set_supporting_wm_check(ewmh, x.root(), check);
    xcb_ewmh_set_supporting_wm_check(ewmh, check, check);
    xcb_ewmh_set_wm_name(ewmh, check, std::strlen(kWindowManagerName), kWindowManagerName);

    std::vector<xcb_atom_t> supported = {
        ewmh->_NET_SUPPORTED,
        ewmh->_NET_SUPPORTING_WM_CHECK,
        ewmh->_NET_CLIENT_LIST,
        ewmh->_NET_CLIENT_LIST_STACKING,
        ewmh->_NET_ACTIVE_WINDOW,
        ewmh->_NET_WM_NAME,
        ewmh->_NET_WM_STATE,
        ewmh->_NET_WM_STATE_HIDDEN,
        ewmh->_NET_WM_STATE_MAXIMIZED_VERT,
        ewmh->_NET_WM_STATE_MAXIMIZED_HORZ,
        ewmh->_NET_WM_STATE_FULLSCREEN,
        ewmh->_NET_WM_STATE_MODAL,
        ewmh->_NET_FRAME_EXTENTS,
        ewmh->_NET_WORKAREA,
        ewmh->_NET_CLOSE_WINDOW,
        ewmh->_NET_WM_MOVERESIZE,
        x.atoms().gtkFrameExtents,
        ewmh->_NET_WM_WINDOW_TYPE,
        ewmh->_NET_WM_WINDOW_TYPE_DIALOG,
        ewmh->_NET_NUMBER_OF_DESKTOPS,
        ewmh->_NET_CURRENT_DESKTOP,
        ewmh->_NET_DESKTOP_GEOMETRY,
    };
    xcb_ewmh_set_supported(ewmh, 0, uint32_t(supported.size()), supported.data());
    xcb_ewmh_set_number_of_desktops(ewmh, 0, 1);
    xcb_ewmh_set_current_desktop(ewmh, 0, 0);
    const uint16_t width = x.screen()->width_in_pixels;
    const uint16_t height = x.screen()->height_in_pixels;
    xcb_ewmh_set_desktop_geometry(ewmh, 0, width, height);
    // One desktop, so one area.
    xcb_ewmh_geometry_t area{0, 0, width, height};
    xcb_ewmh_set_workarea(ewmh, 0, 1, &area);
    return check;
}

xcb_window_t findMachineWindowManager(Connection& x)
{
    xcb_ewmh_connection_t* ewmh = x.ewmh();
    xcb_window_t check = 0;
    if (!xcb_ewmh_get_supporting_wm_check_reply(
            ewmh, xcb_ewmh_get_supporting_wm_check(ewmh, x.root()), &check, nullptr))
        return 0;
    xcb_ewmh_get_utf8_strings_reply_t name{};
    // The root's property can outlive the manager that set it; the question to a window that is
    // gone then fails, and the answer is 0.
    if (!xcb_ewmh_get_wm_name_reply(ewmh, xcb_ewmh_get_wm_name(ewmh, check), &name, nullptr))
        return 0;
    // The name comes with a length and no closing zero, and must be compared before the wipe frees
    // it.
    const bool ours = std::string_view(name.strings, name.strings_len) == kWindowManagerName;
    xcb_ewmh_get_utf8_strings_reply_wipe(&name);
    return ours ? check : 0;
}

} // namespace x11
