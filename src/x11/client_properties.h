// What the window manager reads of a client and says to it: its title, in the machine's
// Windows-1252, and the ICCCM protocols it takes part in.
#pragma once

#include "connection.h"

#include "views.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace x11 {

// A caption holds at most this many characters; a longer title is cut at a character's edge.
constexpr std::size_t kLongestTitle = 255;

// UTF-8 as Windows-1252: a character it cannot show, and every byte that is not UTF-8, is "?";
// control characters are left out.
std::string cp1252FromUtf8(std::string_view utf8);
// Latin-1 (the encoding of a plain WM_NAME) as Windows-1252.
std::string cp1252FromLatin1(std::string_view latin1);

// _NET_WM_NAME, else WM_NAME, cut to kLongestTitle.
std::string clientTitle(Connection& x, xcb_window_t client);
// The same in two steps, so that other questions can go to the server with it and all the
// answers cost one wait.
struct TitleQuestions {
    xcb_get_property_cookie_t netName;
    xcb_get_property_cookie_t name;
};
TitleQuestions askTitle(Connection& x, xcb_window_t client);
std::string titleFrom(Connection& x, const TitleQuestions& questions);
// The client's _NET_WM_ICON as a 32 x 32 icon: of the images it gives, the smallest that is at
// least that big (else the largest), scaled; half-transparent pixels become opaque or clear.
std::optional<plat::IconImage> clientIcon(Connection& x, xcb_window_t client);
// The same from the property's words; nullopt when they hold no whole image.
std::optional<plat::IconImage> iconFromWords(std::span<const uint32_t> words);
bool supportsProtocol(Connection& x, xcb_window_t client, xcb_atom_t protocol);
void sendProtocol(Connection& x, xcb_window_t client, xcb_atom_t protocol);

} // namespace x11
