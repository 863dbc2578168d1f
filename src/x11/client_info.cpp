#include "client_info.h"

#include "geometry.h"
#include "text.h"

#include <xcb/res.h>
#include <xcb/xcb_icccm.h>

namespace x11 {
namespace {

// The questions are asked before any answer is read, so that they cost one wait for the server.
struct PidQuestions {
    xcb_res_query_client_ids_cookie_t ids;
    xcb_get_property_cookie_t claimed;
};

PidQuestions askPid(Connection& x, xcb_window_t client)
{
    xcb_res_client_id_spec_t spec{client, XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID};
    return {xcb_res_query_client_ids(x.xcb(), 1, &spec), xcb_ewmh_get_wm_pid(x.ewmh(), client)};
}

int pidFrom(Connection& x, const PidQuestions& questions)
{
    // The server knows which process made the window; _NET_WM_PID is only what the client says.
    const Reply<xcb_res_query_client_ids_reply_t> reply{
        xcb_res_query_client_ids_reply(x.xcb(), questions.ids, nullptr)};
    int pid = 0;
    if (reply) {
        for (auto ids = xcb_res_query_client_ids_ids_iterator(reply.get()); ids.rem;
             xcb_res_client_id_value_next(&ids)) {
            if ((ids.data->spec.mask & XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID) &&
                xcb_res_client_id_value_value_length(ids.data) > 0) {
                pid = int(*xcb_res_client_id_value_value(ids.data));
                break;
            }
        }
    }
    uint32_t claimed = 0;
    if (xcb_ewmh_get_wm_pid_reply(x.ewmh(), questions.claimed, &claimed, nullptr) && pid <= 0)
        pid = int(claimed);
    return pid;
}

} // namespace

bool isTransient(Connection& x, xcb_window_t client)
{
    xcb_window_t owner = XCB_NONE;
    return xcb_icccm_get_wm_transient_for_reply(
               x.xcb(), xcb_icccm_get_wm_transient_for(x.xcb(), client), &owner, nullptr) &&
           owner != XCB_NONE;
}

plat::HostWindowInfo describeClient(Connection& x, xcb_window_t client)
{
    const TitleQuestions title = askTitle(x, client);
    const PidQuestions pid = askPid(x, client);
    const xcb_get_geometry_cookie_t geometryAsked = xcb_get_geometry(x.xcb(), client);
    const xcb_get_property_cookie_t hintsAsked = xcb_icccm_get_wm_normal_hints(x.xcb(), client);
    const xcb_get_property_cookie_t wmHintsAsked = xcb_icccm_get_wm_hints(x.xcb(), client);
    plat::HostWindowInfo info;
    info.client = client;
    info.title = titleFrom(x, title);
    info.icon = clientIcon(x, client);
    info.pid = pidFrom(x, pid);
    xcb_size_hints_t hints{};
    const bool hinted =
        xcb_icccm_get_wm_normal_hints_reply(x.xcb(), hintsAsked, &hints, nullptr) != 0;
    if (hinted) info.sizeHints = sizeHintsOf(hints);
    if (const Reply<xcb_get_geometry_reply_t> geometry{
            xcb_get_geometry_reply(x.xcb(), geometryAsked, nullptr)}) {
        info.clientWidth = clampedClientSide(geometry->width);
        info.clientHeight = clampedClientSide(geometry->height);
        info.clientPosition = askedPosition(hinted ? &hints : nullptr, geometry->x, geometry->y);
    }
    xcb_icccm_wm_hints_t wmHints{};
    if (xcb_icccm_get_wm_hints_reply(x.xcb(), wmHintsAsked, &wmHints, nullptr))
        info.iconic = (wmHints.flags & XCB_ICCCM_WM_HINT_STATE) &&
                      wmHints.initial_state == XCB_ICCCM_WM_STATE_ICONIC;
    return info;
}

} // namespace x11
