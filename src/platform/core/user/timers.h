// Timers on the virtual clock. A timer set at time t with interval i falls due at t + i, then
// every i ms until it is killed. A due tick waits in its task's queue as one pending WM_TIMER;
// ticks that fall due while one is pending are merged into it, as on Windows.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace plat {

struct Task;

struct Timer {
    HWND hwnd = 0;
    UINT id = 0;
    uint32_t interval = 0;
    uint64_t due = 0;
    bool pending = false;
    TIMERPROC proc = nullptr;
    Task* task = nullptr;
};

class TimerTable {
  public:
    void reset() { timers_.clear(); }
    UINT set(Task* task, HWND hwnd, UINT id, uint32_t interval, TIMERPROC proc, uint64_t now);
    bool kill(HWND hwnd, UINT id);
    void killWindow(HWND hwnd);
    void killTask(const Task* task);
    bool empty() const { return timers_.empty(); }

    // The timer that falls due first, no later than limit, among those without a pending tick.
    Timer* nextDue(uint64_t limit);
    // When the first timer without a pending tick falls due.
    std::optional<uint64_t> earliestDue() const;
    void fire(Timer& timer); // marks the tick pending and sets the next due time
    // A pending tick for this task (for hwnd, or any of its windows when hwnd is 0).
    Timer* pendingFor(const Task* task, HWND hwnd);
    Timer* find(HWND hwnd, UINT id);

  private:
    std::vector<Timer> timers_; // in the order they were set
    UINT nextThreadTimerId_ = 1;
};

} // namespace plat
