// What host clients ask of their place and size. A client not framed yet places and sizes itself
// at once; a framed client's requests are merged through the burst of events and answered at its
// end, so that 50 clients asking sizes at full speed cost the machine one change for each client
// and burst, not one for each request.
#include "host_clients.h"

#include "frame_set.h"
#include "geometry.h"

#include "host_frame.h"

namespace x11 {
namespace {

// `later` asked on top of `earlier`: each value that it sets replaces the one before.
void mergeInto(xcb_configure_request_event_t& earlier, const xcb_configure_request_event_t& later)
{
    const uint16_t mask = later.value_mask;
    if (mask & XCB_CONFIG_WINDOW_X) earlier.x = later.x;
    if (mask & XCB_CONFIG_WINDOW_Y) earlier.y = later.y;
    if (mask & XCB_CONFIG_WINDOW_WIDTH) earlier.width = later.width;
    if (mask & XCB_CONFIG_WINDOW_HEIGHT) earlier.height = later.height;
    if (mask & XCB_CONFIG_WINDOW_BORDER_WIDTH) earlier.border_width = later.border_width;
    if (mask & XCB_CONFIG_WINDOW_SIBLING) earlier.sibling = later.sibling;
    if (mask & XCB_CONFIG_WINDOW_STACK_MODE) earlier.stack_mode = later.stack_mode;
    earlier.value_mask |= mask;
}

} // namespace

Outcome HostClients::configureRequested(const xcb_configure_request_event_t& request,
                                        uint64_t serial)
{
    const Adopted* adopted = current(request.window, serial);
    // The request of an older window whose id another one holds now asks nothing of it.
    if (!adopted && adopted_.contains(request.window)) return Outcome::Handled;
    if (!adopted) {
        grantConfigure(request);
        return Outcome::Handled;
    }
    auto [asked, first] = resized_.try_emplace(request.window, AskedResize{request, serial});
    if (!first) {
        mergeInto(asked->second.request, request);
        asked->second.serial = serial;
    }
    return Outcome::Handled;
}

bool HostClients::answerResizes(plat::Machine& machine)
{
    std::map<xcb_window_t, AskedResize> resized;
    resized.swap(resized_);
    bool changed = false;
    for (const auto& [client, asked] : resized) {
        if (!current(client, asked.serial)) continue;
        answerResize(asked.request, machine);
        changed = true;
    }
    return changed;
}

void HostClients::answerResize(const xcb_configure_request_event_t& request, plat::Machine& machine)
{
    const plat::WindowView* view = frames_.viewOfClient(request.window);
    if (!view) {
        grantConfigure(request);
        return;
    }
    // The frame is the machine's to size: the client says only what size it wants its whole
    // X window to be, invisible margins and all.
    const plat::FrameExtents invisible = frames_.clients().invisibleOf(request.window);
    const plat::ClientSize now = plat::hostWholeSize(
        plat::hostClientSizeIn(view->normalRect, plat::hostFrameOf(view->hostFrame)), invisible);
    const plat::ClientSize asked = askedClientSize(now, configureAsked(request));
    if (asked == now) {
        frames_.confirmClientGeometry(request.window);
        return;
    }
    plat::HostWindowChange change;
    change.clientSize = plat::hostVisibleSize(asked, invisible);
    machine.changeHostWindow(request.window, change);
}

} // namespace x11
