// Watches the top-level windows of a display and prints each one's life as it happens, a line an
// event: "create W X Y WIDTH HEIGHT", "configure W X Y WIDTH HEIGHT", "map W", "unmap W", "destroy W" (W in hex).
// The tests read it to see that a restored window is placed before it is first shown, and never
// shown and hidden again.
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>

int main()
{
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "map_watcher: cannot open the display\n");
        return 1;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c);
    std::printf("watching\n");
    std::fflush(stdout);
    while (xcb_generic_event_t* event = xcb_wait_for_event(c)) {
        switch (event->response_type & ~0x80) {
        case XCB_CREATE_NOTIFY: {
            auto* e = reinterpret_cast<xcb_create_notify_event_t*>(event);
            std::printf("create %x %d %d %d %d\n", e->window, e->x, e->y, e->width, e->height);
            break;
        }
        case XCB_CONFIGURE_NOTIFY: {
            auto* e = reinterpret_cast<xcb_configure_notify_event_t*>(event);
            std::printf("configure %x %d %d %d %d\n", e->window, e->x, e->y, e->width, e->height);
            break;
        }
        case XCB_MAP_NOTIFY:
            std::printf("map %x\n", reinterpret_cast<xcb_map_notify_event_t*>(event)->window);
            break;
        case XCB_UNMAP_NOTIFY:
            std::printf("unmap %x\n", reinterpret_cast<xcb_unmap_notify_event_t*>(event)->window);
            break;
        case XCB_DESTROY_NOTIFY:
            std::printf("destroy %x\n", reinterpret_cast<xcb_destroy_notify_event_t*>(event)->window);
            break;
        }
        std::fflush(stdout);
        std::free(event);
    }
    return 0;
}
