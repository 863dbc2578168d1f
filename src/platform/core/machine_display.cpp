// The operator's door for a real display: the real clock and the desktop's observer.
#include "operator.h"

namespace plat {

void Machine::advanceClock(uint32_t ms)
{
    MachineState& m = impl_->state;
    impl_->settle();
    if (!m.booted) return;
    while (Timer* timer = m.timers.nextDue(ms)) {
        if (timer->due > m.clock) m.clock = timer->due;
        m.timers.fire(*timer);
        if (timer->task) m.scheduler->markMayRun(*timer->task);
        impl_->settle();
        if (!m.booted) return;
    }
    if (m.clock < ms) m.clock = ms;
}

std::optional<uint32_t> Machine::nextTimerDue() const
{
    const MachineState& m = impl_->state;
    if (!m.booted) return std::nullopt;
    std::optional<uint64_t> due = m.timers.earliestDue();
    if (!due) return std::nullopt;
    return uint32_t(std::min<uint64_t>(*due, UINT32_MAX));
}

void Machine::setDesktopObserver(DesktopObserver* observer)
{
    impl_->state.desktop.setObserver(observer);
}

} // namespace plat
