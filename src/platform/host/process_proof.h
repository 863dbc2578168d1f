// Which host process a window is of, as far as the host can prove it. The X server knows the
// process that opened a local connection, but it keeps that number after the process has gone,
// and the kernel gives a gone process's number to the next one; what a client says of itself
// (_NET_WM_PID) proves nothing. So the server's number is taken only when /proc confirms it: the
// process runs, it started no later than its connection showed its first window, and it holds a
// connection to the display. A window without that proof is of an outside client, whose process
// is not known.
#pragma once

#include "host_identity.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace plat {

struct ProcessClaim {
    int pid = 0; // what the server knows of the connection's process; 0 when it knows none
    // When the connection showed its first top-level window, in nanoseconds of the host's boot
    // clock (CLOCK_BOOTTIME, the clock of a process's start in /proc); 0: now.
    uint64_t connectionSince = 0;
};

// The process the claim names, when it is proved. displaySockets are the names the display's
// server listens on (display_connections.h); nullopt where no display is there to hold a
// connection to (the platform's own tests hand windows over without one).
std::optional<HostProcessId>
provenHostProcess(const ProcessClaim& claim,
                  const std::optional<std::vector<std::string>>& displaySockets);

// The host's boot clock now, in nanoseconds.
uint64_t bootClockNow();
// A time of the boot clock in the clock ticks of /proc/PID/stat, rounded down.
uint64_t clockTicksAt(uint64_t bootNanoseconds);

} // namespace plat
