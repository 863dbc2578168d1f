#include "client_connections.h"

#include "reply.h"

#include <time.h>

#include <algorithm>

namespace x11 {
namespace {

// A client may make windows without end: a few of each connection tell whether it stands.
constexpr std::size_t kWindowsKept = 8;

// The clock of a process's start in /proc/PID/stat.
uint64_t bootClockNow()
{
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return uint64_t(now.tv_sec) * 1'000'000'000u + uint64_t(now.tv_nsec);
}

} // namespace

ClientConnections::ClientConnections(Connection& x)
    : x_(x), resourceMask_(xcb_get_setup(x.xcb())->resource_id_mask)
{
}

void ClientConnections::created(xcb_window_t window)
{
    std::vector<Made>& windows = bases_[baseOf(window)].windows;
    if (windows.size() < kWindowsKept) windows.push_back({window, bootClockNow()});
}

void ClientConnections::destroyed(xcb_window_t window)
{
    auto known = bases_.find(baseOf(window));
    if (known == bases_.end()) return;
    std::erase_if(known->second.windows,
                  [window](const Made& made) { return made.window == window; });
    if (known->second.windows.empty()) bases_.erase(known);
}

// The server's present is ahead of the events read: a window that stands now proves that its
// connection has not gone, so the window asking now is of the same one.
bool ClientConnections::othersStand(std::vector<Made>& windows, xcb_window_t besides) const
{
    std::vector<std::pair<xcb_window_t, xcb_get_window_attributes_cookie_t>> asked;
    for (const Made& made : windows)
        if (made.window != besides)
            asked.emplace_back(made.window, xcb_get_window_attributes(x_.xcb(), made.window));
    bool stands = false;
    for (const auto& [window, cookie] : asked) {
        const Reply<xcb_get_window_attributes_reply_t> reply{
            xcb_get_window_attributes_reply(x_.xcb(), cookie, nullptr)};
        stands = stands || reply;
        if (!reply)
            std::erase_if(windows, [w = window](const Made& made) { return made.window == w; });
    }
    return stands;
}

ClientConnections::Seen ClientConnections::of(xcb_window_t window)
{
    Known& known = bases_[baseOf(window)];
    std::vector<Made>& windows = known.windows;
    const auto own = [window](const Made& made) { return made.window == window; };
    if (!othersStand(windows, window) || known.seen.number == 0) {
        // A new connection, which showed its first window when the oldest of those left was made.
        uint64_t since = bootClockNow();
        for (const Made& made : windows) since = std::min(since, made.at);
        known.seen = Seen{nextNumber_++, since};
    }
    if (std::none_of(windows.begin(), windows.end(), own) && windows.size() < kWindowsKept)
        windows.push_back({window, bootClockNow()});
    return known.seen;
}

} // namespace x11
