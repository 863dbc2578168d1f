#include "focus_stealing.h"

namespace x11 {

std::optional<SeenAction> laterAction(std::optional<SeenAction> a, std::optional<SeenAction> b)
{
    if (!a) return b;
    if (!b) return a;
    return int32_t(b->time - a->time) > 0 ? b : a;
}

bool keepsItsPlacing(std::optional<uint64_t> placedAt, bool visible, uint64_t now)
{
    // A hidden window waits for its program or its starter to show it (a hidden start's).
    if (!visible) return true;
    return placedAt && now < *placedAt + kPlacedSettleMs;
}

bool honoursActivation(uint32_t source, uint32_t time, std::optional<PersonsAction> last)
{
    if (source == kActivationFromPager) return true;
    if (!last || !last->inRequestingProgram) return false;
    // A request stamped before the person's last action comes from something older than it.
    // Server times wrap around: the difference says which came first. A request with no time
    // (0) is taken as following the action.
    return time == 0 || int32_t(time - last->time) >= 0;
}

} // namespace x11
