// The operator's door for a real display: the real clock and the desktop's observer.
#include "end_session.h"
#include "host_ends.h"
#include "host_session_end.h"
#include "host_tasks.h"
#include "machine_impl.h"
#include "user_commands.h"
#include "windowing.h"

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

void Machine::setHostApplicationSource(HostApplicationSource source)
{
    impl_->state.hostApplicationSource = std::move(source);
}

void Machine::setHostIconReader(HostIconReader reader)
{
    impl_->state.hostIconReader = std::move(reader);
}

void Machine::setHostDisplay(HostDisplay* display)
{
    impl_->state.hostDisplay = display;
}

uint16_t Machine::adoptHostWindow(const HostWindowInfo& window)
{
    if (!impl_->state.booted) return 0;
    const HWND hwnd = adoptHostWindowNow(window);
    impl_->settle();
    return hwnd;
}

namespace {

// Size hints stated after the window was taken in hold from then on, also for where it stands.
void followHostLimits(Window& window, const SizeLimits& limits)
{
    window.limits = limits;
    const Rect limited = Desktop::limited(window.normal, limits);
    if (limited != window.normal) machine().desktop.move(window.handle, limited);
}

// The whole screen is the maximized state without a frame, so that it is recorded as maximized;
// leaving it goes back to the state before.
void followHostFullscreen(Window& window, bool fullscreen)
{
    MachineState& m = machine();
    if (fullscreen == window.fullscreen) return;
    // The whole screen is a maximize, and leaving it a restore: judged as the person's commands
    // are, so that a window its caption and menu do not let the person maximize stays as it is.
    if (!refusalOf(window, fullscreen ? SC_MAXIMIZE : SC_RESTORE).empty()) return;
    if (fullscreen) {
        window.maximizedBeforeFullscreen = window.state == ShowState::Maximized;
        window.fullscreen = true;
        if (window.visible && window.state != ShowState::Minimized)
            m.desktop.show(window.handle, SW_SHOWMAXIMIZED);
    } else {
        window.fullscreen = false;
        if (window.visible && window.state == ShowState::Maximized &&
            !window.maximizedBeforeFullscreen)
            m.desktop.show(window.handle, SW_SHOWNORMAL);
    }
    m.desktop.touch(window.handle);
    // A window shown anew waits for its task to paint it.
    if (window.task) m.scheduler->markMayRun(*window.task);
}

} // namespace

void Machine::changeHostWindow(uint32_t client, const HostWindowChange& change)
{
    MachineState& m = impl_->state;
    Window* window = hostWindowOf(client);
    if (!window) return;
    if (change.title) {
        window->caption = *change.title;
        m.desktop.touch(window->handle);
    }
    const FrameExtents extents = hostFrameOf(window->hostFrame);
    if (change.clientSize && window->state == ShowState::Normal)
        m.desktop.move(window->handle,
                       hostFrameResized(window->normal, *change.clientSize, extents));
    if (change.sizeHints) followHostLimits(*window, hostFrameLimits(*change.sizeHints, extents));
    if (change.fullscreen) followHostFullscreen(*window, *change.fullscreen);
    if (change.withdrawn) {
        if (*change.withdrawn && window->visible) m.desktop.show(window->handle, SW_HIDE);
        if (!*change.withdrawn && !window->visible) {
            m.desktop.show(window->handle, change.iconic ? SW_SHOWMINNOACTIVE : SW_SHOWNORMAL);
            if (window->task) m.scheduler->markMayRun(*window->task);
        }
    }
    impl_->settle();
}

void Machine::hostWindowGone(uint32_t client)
{
    if (Window* window = hostWindowOf(client)) {
        Task* task = window->task;
        discardWindow(window->handle);
        endOutsideTaskWithoutWindows(task);
    }
    impl_->settle();
}

bool Machine::Impl::followClosingHostPrograms()
{
    MachineState& m = state;
    if (!m.endSession || !m.endSession->hostsClosing || !m.hostDisplay) return false;
    if (m.endSession->askedAgain) {
        endAtOnce();
        settle();
        return true;
    }
    std::string keptBy;
    switch (judgeClosingHostPrograms(m, *m.endSession, keptBy)) {
    case HostClosing::Going: return false;
    case HostClosing::AllEnded: endTheSession(); break;
    case HostClosing::KeptOpen:
        m.say("the session goes on: " + keptBy + " stays open");
        endSessionGoesOn(m);
        break;
    }
    settle();
    return true;
}

bool Machine::startShown(uint16_t instance)
{
    const Task* task = impl_->state.modules.taskOf(instance);
    return !task || task->hostProcess.pid <= 0 || task->hostOutside || task->ended ||
           task->quitPosted || task->hostWindowSeen;
}

bool Machine::serviceHostPrograms()
{
    MachineState& m = impl_->state;
    // Judged before the signals now due are sent: a program that shows its question is spared.
    const bool closed = impl_->followClosingHostPrograms();
    const std::vector<HostProcessEnd> ends = serviceHostClosing(m);
    for (const HostProcessEnd& end : ends) endHostTaskOfProcess(end.pid, end.exitCode);
    const bool shown = m.booted && serviceHiddenStarts();
    if (!ends.empty() || shown) impl_->settle();
    // When Windows ends, so do the programs of the host that ran in it.
    const bool windowsEnded = m.hostSessionRan && !m.booted;
    m.hostSessionRan = m.booted;
    if (windowsEnded) endAllHostPrograms(m);
    return closed || !ends.empty() || shown;
}

void Machine::endHostPrograms()
{
    endAllHostPrograms(impl_->state);
}

} // namespace plat
