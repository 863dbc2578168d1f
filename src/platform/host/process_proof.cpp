#include "process_proof.h"

#include "display_connections.h"

#include <time.h>
#include <unistd.h>

namespace plat {

uint64_t bootClockNow()
{
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return uint64_t(now.tv_sec) * 1'000'000'000u + uint64_t(now.tv_nsec);
}

uint64_t clockTicksAt(uint64_t bootNanoseconds)
{
    static const uint64_t ticksPerSecond = uint64_t(sysconf(_SC_CLK_TCK));
    return bootNanoseconds / 1'000'000'000u * ticksPerSecond +
           bootNanoseconds % 1'000'000'000u * ticksPerSecond / 1'000'000'000u;
}

std::optional<HostProcessId>
provenHostProcess(const ProcessClaim& claim,
                  const std::optional<std::vector<std::string>>& displaySockets)
{
    if (claim.pid <= 0) return std::nullopt;
    std::optional<HostProcessId> process = identifyHostProcess(claim.pid);
    if (!process) return std::nullopt;
    // A process that started after the connection showed a window did not open it: the number
    // is a gone process's, given again.
    const uint64_t since = claim.connectionSince ? claim.connectionSince : bootClockNow();
    if (process->started > clockTicksAt(since)) return std::nullopt;
    if (displaySockets && !holdsConnectionTo(claim.pid, *displaySockets)) return std::nullopt;
    return process;
}

} // namespace plat
