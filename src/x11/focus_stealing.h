// Focus-stealing prevention: a program's _NET_ACTIVE_WINDOW raises its window only when it
// follows the person's own action in that program, never on the program's own initiative (a
// program that asks to come to the top once it is shown would otherwise take the place of the
// windows the restore put above it). Tools and pagers (source 2) act for the person and are
// always honoured.
#pragma once

#include <cstdint>
#include <optional>

namespace x11 {

// The person's last click or key that the window manager saw: its server time and the window of
// the machine it went to (0: none).
struct SeenAction {
    uint32_t time = 0;
    uint16_t hwnd = 0;
};

// That action, as the decision needs it: its time, and whether it was in the program that now
// asks.
struct PersonsAction {
    uint32_t time = 0;
    bool inRequestingProgram = false;
};

// The later of two of the person's actions, by server time (which wraps around).
std::optional<SeenAction> laterAction(std::optional<SeenAction> a, std::optional<SeenAction> b);

// source and time as the request gives them; nullopt when the person has done nothing yet.
bool honoursActivation(uint32_t source, uint32_t time, std::optional<PersonsAction> last);

// A hidden window is shown by its program or its starter, never by a request to activate it. A
// window that another program placed, as the restore places every window it brings back, keeps
// that place for kPlacedSettleMs after it was shown: toolkits ask
// to activate each new window they show (Qt with a user time just after its framing), and a
// request then, from any source and with any time, is the program's doing, unless the person
// has clicked or typed since the window was framed. placedAt and now are the machine's clock.
constexpr uint64_t kPlacedSettleMs = 3000;
bool keepsItsPlacing(std::optional<uint64_t> placedAt, bool visible, uint64_t now);

// The request's source indication.
constexpr uint32_t kActivationFromPager = 2;

} // namespace x11
