/*
 * Turns what X clients say of themselves into the machine's form, and sends them protocol
 * messages. Titles arrive as raw property bytes, are decoded to code points and pass through
 * byteFor, which gives at most one Windows-1252 byte for each. Questions and answers are split for
 * titles, so that both properties are asked before the first wait. Icons are picked from the
 * images of one property and resampled to a fixed size.
 */
#include "text.h"

#include "picture/cp1252.h"

#include <xcb/xcb_icccm.h>

#include <cstdlib>

namespace x11 {
namespace {

// The Windows-1252 byte of a code point; 0 for a control character, '?' for one it lacks.
char byteFor(char32_t code)
{
    if (code < 0x20 || code == 0x7F) return 0;
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) return char(code);
    // Windows-1252 differs from Latin-1 just in 0x80 to 0x9F, so these 32 bytes are searched
    // backwards through the table.
    for (unsigned byte = 0x80; byte < 0xA0; ++byte)
        if (host::picture::codePointOf(static_cast<unsigned char>(byte)) == code) return char(byte);
    return '?';
}

// Whether a decoded sequence of that length is a character of UTF-8: a longer form than its
// value needs (C1 81 spells "A"), a surrogate half and a value beyond U+10FFFF are none.
bool isCharacterOfUtf8(char32_t code, int length)
{
    // Indexed by the length in bytes: the lowest value that needs that many. C1 81 decodes to
    // 0x41, below the 0x80 of length 2, and is refused.
    constexpr char32_t kShortestOf[5] = {0, 0, 0x80, 0x800, 0x10000};
    return code >= kShortestOf[length] && (code < 0xD800 || code > 0xDFFF) && code <= 0x10FFFF;
}

// The next code point of UTF-8 at `at`, which moves on; U+FFFD for a byte that begins none.
// Only the first byte of a sequence that is no character is taken, so that each of its bytes
// after it fails on its own: every byte of it becomes one "?".
char32_t nextCodePoint(std::string_view text, std::size_t& at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char first = byte(at);
    int length = first < 0x80         ? 1
                 : (first >> 5) == 6  ? 2
                 : (first >> 4) == 14 ? 3
                 : (first >> 3) == 30 ? 4
                                      : 0;
    // A sequence cut off by the end of the text is caught here, before the loop below could read
    // past it. The caller keeps `at` below the text's size.
    if (length == 0 || at + length > text.size()) {
        ++at;
        return 0xFFFD;
    }
    // The mask strips the length bits of the first byte. For E2 82 AC the length is 3 and the mask
    // 0x0F, which leaves 2; the next bytes make it 0x82 and then 0x20AC, the euro sign.
    char32_t code = length == 1 ? first : first & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) {
            ++at;
            return 0xFFFD;
        }
        code = (code << 6) | (byte(at + i) & 0x3F);
    }
    if (!isCharacterOfUtf8(code, length)) {
        ++at;
        return 0xFFFD;
    }
    at += length;
    return code;
}

xcb_get_property_cookie_t askText(Connection& x, xcb_window_t window, xcb_atom_t property,
                                  xcb_atom_t type)
{
    // The length counts 32-bit units, so at most 16 KB come back. A property of another type comes
    // back with no value, which textFrom gives as an empty string.
    return xcb_get_property(x.xcb(), 0, window, property, type, 0, 4096);
}

std::string textFrom(Connection& x, xcb_get_property_cookie_t asked)
{
    xcb_get_property_reply_t* reply = xcb_get_property_reply(x.xcb(), asked, nullptr);
    if (!reply) return "";
    std::string text(static_cast<const char*>(xcb_get_property_value(reply)),
                     std::size_t(xcb_get_property_value_length(reply)));
    std::free(reply);
    return text;
}

} // namespace

std::string cp1252FromUtf8(std::string_view utf8)
{
    std::string out;
    // The limit counts characters written, not bytes read, so a long UTF-8 character is never
    // split and dropped control characters take no room.
    for (std::size_t at = 0; at < utf8.size() && out.size() < kLongestTitle;) {
        const char32_t code = nextCodePoint(utf8, at);
        if (char c = byteFor(code == 0xFFFD ? U'?' : code)) out += c;
    }
    return out;
}

std::string cp1252FromLatin1(std::string_view latin1)
{
    std::string out;
    for (unsigned char c : latin1) {
        if (out.size() >= kLongestTitle) break;
        // Latin-1 has control characters at 0x80 to 0x9F where Windows-1252 has printable ones;
        // passed through, they would show as characters the client never meant.
        if (char mapped = byteFor(c >= 0x80 && c < 0xA0 ? U'?' : c)) out += mapped;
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
    const std::string netName = textFrom(x, questions.netName);
    // Collected even when the first name suffices: each question asked has a reply, which would
    // otherwise stay queued in the connection.
    const std::string name = textFrom(x, questions.name);
    return netName.empty() ? cp1252FromLatin1(name) : cp1252FromUtf8(netName);
}

std::string clientTitle(Connection& x, xcb_window_t client)
{
    return titleFrom(x, askTitle(x, client));
}

std::optional<plat::IconImage> clientIcon(Connection& x, xcb_window_t client)
{
    constexpr int kSize = 32;
    constexpr uint32_t kMostWords = 1 << 20; // four megabytes of icons is more than enough
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(x.xcb(),
                               xcb_get_property(x.xcb(), 0, client, x.ewmh()->_NET_WM_ICON,
                                                XCB_ATOM_CARDINAL, 0, kMostWords),
                               nullptr);
    if (!reply) return std::nullopt;
    const auto* words = static_cast<const uint32_t*>(xcb_get_property_value(reply));
    const std::size_t count = std::size_t(xcb_get_property_value_length(reply)) / 4;
    // Each image is its width, its height and then its pixels, row by row.
    std::size_t best = count;
    uint64_t bestSide = 0;
    for (std::size_t at = 0; at + 2 <= count;) {
        const uint64_t width = words[at], height = words[at + 1];
        // The loop's condition keeps count - at - 2 from wrapping, and 64 bits hold the product of
        // two 32-bit sizes. An image that claims more pixels than are left ends the search, but
        // one chosen earlier stays.
        if (width == 0 || height == 0 || width * height > count - at - 2) break;
        const uint64_t side = std::min(width, height);
        // Sides of 16, 48, 32 and 64 in turn: 16 is taken as the first, 48 because 16 was too
        // small, 32 because it is nearer and still enough, and 64 is passed over.
        const bool better = best == count ||
                            (side >= kSize && (bestSide < kSize || side < bestSide)) ||
                            (bestSide < kSize && side > bestSide);
        if (better) {
            best = at;
            bestSide = side;
        }
        at += 2 + width * height;
    }
    std::optional<plat::IconImage> icon;
    if (best < count) {
        const uint32_t width = words[best], height = words[best + 1];
        const uint32_t* pixels = words + best + 2;
        icon = plat::IconImage{kSize, kSize, std::vector<uint32_t>(kSize * kSize)};
        for (int y = 0; y < kSize; ++y)
            for (int xAt = 0; xAt < kSize; ++xAt) {
                // Takes the nearest source pixel at or before the place, without blending. From 48
                // rows, row 31 reads 31 * 48 / 32 = 46, so the index stays inside the image; one
                // that is not square is stretched.
                const uint32_t pixel =
                    pixels[(uint64_t(y) * height / kSize) * width + uint64_t(xAt) * width / kSize];
                icon->pixels[y * kSize + xAt] = (pixel >> 24) >= 0x80 ? (pixel | 0xFF000000) : 0;
            }
    }
    std::free(reply);
    return icon;
}

bool supportsProtocol(Connection& x, xcb_window_t client, xcb_atom_t protocol)
{
    xcb_icccm_get_wm_protocols_reply_t protocols{};
    // A client without the property, or one that is gone, counts as not taking part.
    if (!xcb_icccm_get_wm_protocols_reply(
            x.xcb(), xcb_icccm_get_wm_protocols(x.xcb(), client, x.atoms().wmProtocols), &protocols,
            nullptr))
        return false;
    bool found = false;
    for (uint32_t i = 0; i < protocols.atoms_len; ++i)
        found = found || protocols.atoms[i] == protocol;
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
    // With an empty event mask the server sends the event to the client that created the window,
    // whatever events it selected. The request is only queued here and leaves with the
    // connection's next flush.
    xcb_send_event(x.xcb(), 0, client, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&message));
}

} // namespace x11
