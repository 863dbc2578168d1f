#include "client_info.h"

#include "client_properties.h"
#include "client_role.h"
#include "geometry.h"

#include <xcb/res.h>
#include <xcb/xcb_icccm.h>

namespace x11 {
namespace {

xcb_res_query_client_ids_cookie_t askPid(Connection& x, xcb_window_t client)
{
    xcb_res_client_id_spec_t spec{client, XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID};
    return xcb_res_query_client_ids(x.xcb(), 1, &spec);
}

// The process the server knows for the client's connection, which only a local connection has.
// What a client says of itself (_NET_WM_PID) is never taken: any client may name any process.
int pidFrom(Connection& x, xcb_res_query_client_ids_cookie_t asked)
{
    const Reply<xcb_res_query_client_ids_reply_t> reply{
        xcb_res_query_client_ids_reply(x.xcb(), asked, nullptr)};
    if (!reply) return 0;
    for (auto ids = xcb_res_query_client_ids_ids_iterator(reply.get()); ids.rem;
         xcb_res_client_id_value_next(&ids))
        if ((ids.data->spec.mask & XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID) &&
            xcb_res_client_id_value_value_length(ids.data) > 0)
            return int(*xcb_res_client_id_value_value(ids.data));
    return 0;
}

// What the client's _NET_WM_STATE asks for before it is mapped.
void readStates(Connection& x, xcb_get_property_cookie_t asked, plat::HostWindowInfo& info)
{
    xcb_ewmh_get_atoms_reply_t states{};
    // On failure the states in info stay as they were, and there is no reply to free.
    if (!xcb_ewmh_get_wm_state_reply(x.ewmh(), asked, &states, nullptr)) return;
    bool vertical = false;
    bool horizontal = false;
    for (uint32_t i = 0; i < states.atoms_len; ++i) {
        info.fullscreen = info.fullscreen || states.atoms[i] == x.ewmh()->_NET_WM_STATE_FULLSCREEN;
        info.modal = info.modal || states.atoms[i] == x.ewmh()->_NET_WM_STATE_MODAL;
        vertical = vertical || states.atoms[i] == x.ewmh()->_NET_WM_STATE_MAXIMIZED_VERT;
        horizontal = horizontal || states.atoms[i] == x.ewmh()->_NET_WM_STATE_MAXIMIZED_HORZ;
    }
    // One direction alone does not maximize: a client that lists only the vertical state keeps its
    // normal size.
    info.maximized = vertical && horizontal;
    // The atoms lie inside the reply that this frees, so it has to come after the loop.
    xcb_ewmh_get_atoms_reply_wipe(&states);
}

xcb_get_property_cookie_t askMargins(Connection& x, xcb_window_t client)
{
    // The length is counted in 32-bit units: four margins, 16 bytes.
    return xcb_get_property(x.xcb(), 0, client, x.atoms().gtkFrameExtents, XCB_ATOM_CARDINAL, 0, 4);
}

plat::FrameExtents marginsFrom(Connection& x, xcb_get_property_cookie_t asked)
{
    const Reply<xcb_get_property_reply_t> reply{xcb_get_property_reply(x.xcb(), asked, nullptr)};
    // The value length is in bytes, so anything short of four whole margins is taken as no
    // margins. A property of another type comes back without a value and ends here too.
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4 * 4)
        return {};
    const auto* side = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    // The limit is applied while the number is still unsigned: 30 stays 30 and 300 becomes 256,
    // while 0xFFFFFFFF also becomes 256 instead of turning into -1.
    const auto kept = [](uint32_t margin) { return int(std::min<uint32_t>(margin, 256)); };
    return {kept(side[0]), kept(side[1]), kept(side[2]), kept(side[3])};
}

xcb_get_property_cookie_t askStartupId(Connection& x, xcb_window_t client)
{
    return xcb_get_property(x.xcb(), 0, client, x.atoms().netStartupId, XCB_GET_PROPERTY_TYPE_ANY,
                            0, 64);
}

// The id as the client set it, cut at a NUL; longer ones than the ids the machine gives are of no
// start of the machine's, and read no further.
std::string startupIdFrom(Connection& x, xcb_get_property_cookie_t asked)
{
    const Reply<xcb_get_property_reply_t> reply{xcb_get_property_reply(x.xcb(), asked, nullptr)};
    if (!reply || reply->format != 8) return {};
    const auto* text = static_cast<const char*>(xcb_get_property_value(reply.get()));
    std::string id(text, std::size_t(xcb_get_property_value_length(reply.get())));
    return id.substr(0, id.find('\0'));
}

} // namespace

plat::FrameExtents invisibleMargins(Connection& x, xcb_window_t client)
{
    return marginsFrom(x, askMargins(x, client));
}

plat::HostWindowInfo describeClient(Connection& x, xcb_window_t client)
{
    const RoleQuestions role = askRole(x, client);
    const TitleQuestions title = askTitle(x, client);
    const xcb_res_query_client_ids_cookie_t pid = askPid(x, client);
    const xcb_get_geometry_cookie_t geometryAsked = xcb_get_geometry(x.xcb(), client);
    const xcb_get_property_cookie_t hintsAsked = xcb_icccm_get_wm_normal_hints(x.xcb(), client);
    const xcb_get_property_cookie_t wmHintsAsked = xcb_icccm_get_wm_hints(x.xcb(), client);
    const xcb_get_property_cookie_t statesAsked = xcb_ewmh_get_wm_state(x.ewmh(), client);
    const xcb_get_property_cookie_t marginsAsked = askMargins(x, client);
    const xcb_get_property_cookie_t startupAsked = askStartupId(x, client);
    plat::HostWindowInfo info;
    info.client = client;
    const ClientRole said = roleFrom(x, role);
    info.dialog = said.dialog;
    info.owner = said.owner;
    info.undecorated = said.undecorated;
    info.title = titleFrom(x, title);
    info.icon = clientIcon(x, client);
    info.pid = pidFrom(x, pid);
    // The machine's window is what the person sees: the client without its invisible margins,
    // which stand past it on each side.
    const plat::FrameExtents invisible = marginsFrom(x, marginsAsked);
    xcb_size_hints_t hints{};
    const bool hinted =
        xcb_icccm_get_wm_normal_hints_reply(x.xcb(), hintsAsked, &hints, nullptr) != 0;
    if (hinted) info.sizeHints = sizeHintsOf(hints);
    if (const Reply<xcb_get_geometry_reply_t> geometry{
            xcb_get_geometry_reply(x.xcb(), geometryAsked, nullptr)}) {
        const plat::ClientSize seen = plat::hostVisibleSize(
            {clampedClientSide(geometry->width), clampedClientSide(geometry->height)}, invisible);
        info.clientWidth = seen.width;
        info.clientHeight = seen.height;
        info.clientPosition = askedPosition(hinted ? &hints : nullptr, geometry->x + invisible.left,
                                            geometry->y + invisible.top);
        info.gravity = gravityOf(hinted ? &hints : nullptr);
        info.clientBorder = geometry->border_width;
    }
    xcb_icccm_wm_hints_t wmHints{};
    const bool wmHinted = xcb_icccm_get_wm_hints_reply(x.xcb(), wmHintsAsked, &wmHints, nullptr);
    if (wmHinted)
        info.iconic = (wmHints.flags & XCB_ICCCM_WM_HINT_STATE) &&
                      wmHints.initial_state == XCB_ICCCM_WM_STATE_ICONIC;
    readStates(x, statesAsked, info);
    info.startupId = startupIdFrom(x, startupAsked);
    // An id on the window's group leader stands for every window of the group without one of its
    // own. A program of one instance sets there the id of the start it answers as it opens the
    // window for it (GTK does): read when the window comes, it names the start it came from.
    if (info.startupId.empty() && wmHinted && (wmHints.flags & XCB_ICCCM_WM_HINT_WINDOW_GROUP) &&
        wmHints.window_group != XCB_NONE && wmHints.window_group != client)
        info.startupId = startupIdFrom(x, askStartupId(x, wmHints.window_group));
    return info;
}

plat::ClientSizeHints clientSizeHints(Connection& x, xcb_window_t client)
{
    xcb_size_hints_t hints{};
    // Asked and read in one expression, so the caller waits here for the server.
    if (!xcb_icccm_get_wm_normal_hints_reply(
            x.xcb(), xcb_icccm_get_wm_normal_hints(x.xcb(), client), &hints, nullptr))
        return {};
    return sizeHintsOf(hints);
}

bool asksForIcon(Connection& x, xcb_window_t client)
{
    xcb_icccm_wm_hints_t hints{};
    return xcb_icccm_get_wm_hints_reply(x.xcb(), xcb_icccm_get_wm_hints(x.xcb(), client), &hints,
                                        nullptr) &&
           (hints.flags & XCB_ICCCM_WM_HINT_STATE) &&
           hints.initial_state == XCB_ICCCM_WM_STATE_ICONIC;
}

} // namespace x11
