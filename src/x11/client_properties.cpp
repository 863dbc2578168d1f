/*
 * Reads a client's title, icon and protocols from its window properties, and sends it ICCCM
 * protocol messages. A title takes two requests that are both sent before either answer is read,
 * while the icon and protocol calls ask and wait on the spot. Title text comes as UTF-8 or Latin-1
 * and leaves as Windows-1252, cut to kLongestTitle. A property that cannot be read counts as an
 * empty text, no icon or an unsupported protocol.
 */
#include "client_properties.h"

#include "icon_image.h"
#include "windows_1252.h"

#include <xcb/xcb_icccm.h>

namespace x11 {
namespace {

xcb_get_property_cookie_t askText(Connection& x, xcb_window_t window, xcb_atom_t property,
                                  xcb_atom_t type)
{
    // The length counts 32-bit units, so at most 16384 bytes come back. A property stored under
    // another type than the one asked gives a reply with an empty value, which textFrom turns into
    // "".
    return xcb_get_property(x.xcb(), 0, window, property, type, 0, 4096);
}

std::string textFrom(Connection& x, xcb_get_property_cookie_t asked)
{
    const Reply<xcb_get_property_reply_t> reply{xcb_get_property_reply(x.xcb(), asked, nullptr)};
    if (!reply) return "";
    return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                       std::size_t(xcb_get_property_value_length(reply.get())));
}

} // namespace

std::string cp1252FromUtf8(std::string_view utf8)
{
    // Each character is one byte in Windows-1252, so the cut falls at a character's edge.
    std::string out = plat::cp1252FromUtf8(utf8);
    if (out.size() > kLongestTitle) out.resize(kLongestTitle);
    return out;
}

std::string cp1252FromLatin1(std::string_view latin1)
{
    std::string out;
    for (unsigned char c : latin1) {
        if (out.size() >= kLongestTitle) break;
        // Bytes 0x80 to 0x9F are control codes in Latin-1 but mostly printable in Windows-1252, so
        // they become "?". A character mapped to 0 adds nothing to the title.
        if (char mapped = plat::cp1252ByteOf(c >= 0x80 && c < 0xA0 ? U'?' : c)) out += mapped;
    }
    return out;
}

TitleQuestions askTitle(Connection& x, xcb_window_t client)
{
    return {askText(x, client, x.ewmh()->_NET_WM_NAME, x.atoms().utf8String),
            askText(x, client, XCB_ATOM_WM_NAME, XCB_ATOM_STRING)};
}

std::string titleFrom(Connection& x, const TitleQuestions& questions)
{
    // Both replies are taken even when the first is enough, since xcb keeps a reply in memory
    // until it is collected.
    const std::string netName = textFrom(x, questions.netName);
    const std::string name = textFrom(x, questions.name);
    return netName.empty() ? cp1252FromLatin1(name) : cp1252FromUtf8(netName);
}

std::string clientTitle(Connection& x, xcb_window_t client)
{
    return titleFrom(x, askTitle(x, client));
}

std::optional<plat::IconImage> iconFromWords(std::span<const uint32_t> words)
{
    constexpr uint64_t kSize = plat::kIconSide;
    const std::size_t count = words.size();
    // Each image is its width, its height and then its pixels, row by row.
    std::size_t best = count;
    uint64_t bestSide = 0;
    for (std::size_t at = 0; at + 2 <= count;) {
        const uint64_t width = words[at], height = words[at + 1];
        // The 64-bit product cannot wrap for two 32-bit sizes, and the loop's condition keeps
        // count - at - 2 from going below zero. A bad or cut-off image ends the walk, but the best
        // one before it still counts.
        if (width == 0 || height == 0 || width * height > count - at - 2) break;
        const uint64_t side = std::min(width, height);
        // best == count means no image yet. With sides 16, 48 and 64 and kSize 32, 16 is taken
        // first, 48 replaces it as the first that is big enough, and 64 loses for being larger
        // than 48.
        const bool better = best == count ||
                            (side >= kSize && (bestSide < kSize || side < bestSide)) ||
                            (bestSide < kSize && side > bestSide);
        if (better) {
            best = at;
            bestSide = side;
        }
        at += 2 + width * height;
    }
    if (best == count) return std::nullopt;
    return plat::iconFromPixels(words.data() + best + 2, int(words[best]), int(words[best + 1]));
}

std::optional<plat::IconImage> clientIcon(Connection& x, xcb_window_t client)
{
    constexpr uint32_t kMostWords = 1 << 20; // four megabytes of icons is more than enough
    const Reply<xcb_get_property_reply_t> reply{
        xcb_get_property_reply(x.xcb(),
                               xcb_get_property(x.xcb(), 0, client, x.ewmh()->_NET_WM_ICON,
                                                XCB_ATOM_CARDINAL, 0, kMostWords),
                               nullptr)};
    if (!reply) return std::nullopt;
    const auto* words = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    // The length is in bytes, four to a word. A client without the property gives no words, and so
    // nullopt.
    return iconFromWords({words, std::size_t(xcb_get_property_value_length(reply.get())) / 4});
}

bool supportsProtocol(Connection& x, xcb_window_t client, xcb_atom_t protocol)
{
    xcb_icccm_get_wm_protocols_reply_t protocols{};
    if (!xcb_icccm_get_wm_protocols_reply(
            x.xcb(), xcb_icccm_get_wm_protocols(x.xcb(), client, x.atoms().wmProtocols), &protocols,
            nullptr))
        return false;
    bool found = false;
    for (uint32_t i = 0; i < protocols.atoms_len; ++i)
        found = found || protocols.atoms[i] == protocol;
    // The atoms belong to the reply, so it is released only after the loop has read them.
    xcb_icccm_get_wm_protocols_reply_wipe(&protocols);
    return found;
}

void sendProtocol(Connection& x, xcb_window_t client, xcb_atom_t protocol)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = client;
    message.type = x.atoms().wmProtocols;
    message.data.data32[0] = protocol;
    message.data.data32[1] = XCB_CURRENT_TIME;
    // With an empty event mask the server delivers to the client that created the window. The
    // request is only queued here; the caller has to flush.
    xcb_send_event(x.xcb(), 0, client, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&message));
}

} // namespace x11
