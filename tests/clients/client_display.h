// What every test client of the display does first: connect to $DISPLAY and find its screen,
// and name atoms.
#pragma once

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

struct ClientDisplay {
    xcb_connection_t* connection = nullptr;
    xcb_screen_t* screen = nullptr;
};

// The display of $DISPLAY; the program exits with 1, saying so as `who`, when there is none.
inline ClientDisplay openClientDisplay(const char* who)
{
    int screenNumber = 0;
    xcb_connection_t* c = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "%s: cannot open the display\n", who);
        std::exit(1);
    }
    auto screens = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screenNumber; ++i) xcb_screen_next(&screens);
    return {c, screens.data};
}

inline xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return result;
}
