/*
 * Keeps the timers in one list, where a window handle and an id together name a timer. A timer
 * waits until nextDue selects it, fire marks its tick pending, and getMessage clears that mark
 * when it delivers WM_TIMER. Pointers handed out point into the vector, so they must not be kept
 * across a call that adds or removes timers.
 */
#include "timers.h"

#include <algorithm>

namespace plat {

UINT TimerTable::set(Task* task, HWND hwnd, UINT id, uint32_t interval, TIMERPROC proc,
                     uint64_t now)
{
    // Without a window the caller's id is ignored and the next number is used.
    if (!hwnd) id = nextThreadTimerId_++;
    if (id == 0) return 0;
    Timer* timer = find(hwnd, id);
    // Setting an existing timer again overwrites it in place, which drops its pending tick and
    // restarts its interval from now.
    if (!timer) {
        timers_.push_back({});
        timer = &timers_.back();
    }
    *timer = Timer{hwnd, id, interval, now + interval, false, proc, task};
    return id;
}

Timer* TimerTable::find(HWND hwnd, UINT id)
{
    for (Timer& timer : timers_)
        if (timer.hwnd == hwnd && timer.id == id) return &timer;
    return nullptr;
}

bool TimerTable::kill(HWND hwnd, UINT id)
{
    return std::erase_if(timers_, [&](const Timer& t) { return t.hwnd == hwnd && t.id == id; }) > 0;
}

void TimerTable::killWindow(HWND hwnd)
{
    std::erase_if(timers_, [&](const Timer& t) { return t.hwnd == hwnd; });
}

void TimerTable::killTask(const Task* task)
{
    std::erase_if(timers_, [&](const Timer& t) { return t.task == task; });
}

Timer* TimerTable::nextDue(uint64_t limit)
{
    Timer* first = nullptr;
    for (Timer& timer : timers_)
        if (!timer.pending && timer.due <= limit && (!first || timer.due < first->due))
            first = &timer;
    return first;
}

std::optional<uint64_t> TimerTable::earliestDue() const
{
    std::optional<uint64_t> first;
    for (const Timer& timer : timers_)
        if (!timer.pending && (!first || timer.due < *first)) first = timer.due;
    return first;
}

void TimerTable::fire(Timer& timer)
{
    timer.pending = true;
    // A timer of 0 ms falls due at once and then every millisecond, so that time still moves.
    timer.due += timer.interval ? timer.interval : 1;
}

Timer* TimerTable::pendingFor(const Task* task, HWND hwnd)
{
    for (Timer& timer : timers_)
        if (timer.pending && timer.task == task && (!hwnd || timer.hwnd == hwnd)) return &timer;
    return nullptr;
}

} // namespace plat
