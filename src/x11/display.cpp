/*
 * Runs one X display for the machine: X events become actions on it, and its desktop is carried
 * back to the screen. pump() drives this, waiting for the socket, an end signal or the next timer,
 * then handling events, moving the clock on and syncing. Changes told to desktopChanged() gather
 * under changesLock_ until sync() takes them, and syncDue_ puts a sync off to the end of a burst
 * of events. Nothing is drawn until attach() has given it a machine.
 */
#include "display.h"

#include "connection.h"
#include "frame_set.h"
#include "host_clients.h"
#include "input.h"
#include "menu_popup.h"
#include "wm_role.h"
#include "x_errors.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <iostream>

namespace x11 {
namespace {

// SIGTERM, SIGINT and SIGHUP end the session: the handler only wakes the display's loop.
int signalPipe[2] = {-1, -1};

void onEndSignal(int)
{
    const char byte = 1;
    // write may be called from a signal handler. If the pipe is full the byte is lost without
    // harm, as those already in it wake the loop.
    [[maybe_unused]] ssize_t written = write(signalPipe[1], &byte, 1);
}

void watchEndSignals()
{
    if (signalPipe[0] >= 0) return;
    // The handlers are installed only once the pipe exists; without it the signals keep the action
    // they had.
    if (pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
    struct sigaction action {};
    action.sa_handler = onEndSignal;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

// Empties the pipe, or poll would return at once every time. Several signals since the last call
// count as one request.
bool drainSignals()
{
    bool any = false;
    char buffer[16];
    while (signalPipe[0] >= 0 && read(signalPipe[0], buffer, sizeof buffer) > 0) any = true;
    return any;
}

} // namespace

std::unique_ptr<LiveDisplay> LiveDisplay::open(const std::string& displayName, std::string& error,
                                               Refusal& refusal)
{
    refusal = Refusal::None;
    std::unique_ptr<LiveDisplay> display(new LiveDisplay);
    display->x_ = Connection::open(displayName, error);
    if (!display->x_) {
        refusal = Refusal::CannotOpen;
        return nullptr;
    }
    // The claim comes before the announcement and before anything is built, so a display that
    // another window manager holds is left alone.
    if (!claimWindowManager(*display->x_, error)) {
        refusal = Refusal::OtherWindowManager;
        return nullptr;
    }
    display->checkWindow_ = announceWindowManager(*display->x_);
    display->errors_ = std::make_unique<ErrorLog>(std::cerr);
    display->frames_ = std::make_unique<FrameSet>(*display->x_);
    display->menu_ = std::make_unique<MenuPopup>(*display->x_);
    // Input holds on to the frames and the menu, and HostClients to the frames, so those are made
    // first.
    display->input_ = std::make_unique<Input>(*display->x_, *display->frames_, *display->menu_);
    display->clients_ = std::make_unique<HostClients>(*display->x_, *display->frames_);
    display->x_->flush();
    watchEndSignals();
    return display;
}

LiveDisplay::~LiveDisplay()
{
    // The machine still points to this display as its observer and host display, so both links are
    // cut before it goes.
    detach();
}

void LiveDisplay::attach(plat::Machine& machine)
{
    machine_ = &machine;
    machine.setDesktopObserver(this);
    machine.setHostDisplay(this);
    // Changes made before the observer was set were never told, so the first sync has to draw the
    // whole desktop.
    everything_ = true;
    sync();
}

void LiveDisplay::detach()
{
    if (machine_) {
        machine_->setDesktopObserver(nullptr);
        machine_->setHostDisplay(nullptr);
    }
    machine_ = nullptr;
}

bool LiveDisplay::broken() const
{
    return x_->broken();
}

const std::string& LiveDisplay::displayName() const
{
    return x_->name();
}

std::string LiveDisplay::name() const
{
    return x_->name();
}

int LiveDisplay::width() const
{
    return x_->screen()->width_in_pixels;
}

int LiveDisplay::height() const
{
    return x_->screen()->height_in_pixels;
}

bool LiveDisplay::takeEndRequest()
{
    const bool requested = endRequested_;
    endRequested_ = false;
    return requested;
}

void LiveDisplay::desktopChanged(uint16_t hwnd, plat::DesktopChange change)
{
    std::lock_guard lock(changesLock_);
    if (change == plat::DesktopChange::Reset) {
        everything_ = true;
        // A boot starts the clock again at 0.
        boot_ = std::chrono::steady_clock::now();
        return;
    }
    changed_.insert(hwnd);
}

void LiveDisplay::sync()
{
    if (!machine_ || broken()) return;
    syncDue_ = false;
    std::set<uint16_t> changed;
    bool everything = false;
    {
        std::lock_guard lock(changesLock_);
        // Taking the set in one swap lets the lock go before the slow work. A change told while
        // reconcile runs stays in changed_ for the next sync.
        changed.swap(changed_);
        everything = everything_;
        everything_ = false;
    }
    // The desktop's observer has told of every change to a window: with none, the screen shows
    // the desktop already, but for the cursor, which is no window's, and for a frame that another
    // client destroyed or put elsewhere.
    if (changed.empty() && !everything && !frames_->repairDue()) {
        frames_->setCursor(machine_->cursor());
        return;
    }
    frames_->reconcile(machine_->desktop(), changed, everything);
    for (uint16_t hwnd : changed) {
        // Asked after reconcile, when a window that has closed no longer has a frame and input
        // must drop what it keeps of it.
        if (!frames_->windowOf(hwnd)) input_->forget(hwnd);
        const plat::WindowView* view = frames_->viewOf(hwnd);
        if (view && view->visible && view->waitsForUser) input_->boxAsks(hwnd);
    }
}

void LiveDisplay::waitForServer()
{
    if (broken()) return;
    x_->roundTrip();
}

int LiveDisplay::msUntilNextTimer() const
{
    if (!machine_ || !machine_->booted()) return -1;
    std::optional<uint32_t> due = machine_->nextTimerDue();
    if (!due) return -1;
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
                             std::chrono::steady_clock::now() - boot_)
                             .count();
    // Timers are due in milliseconds since boot: due 1500 at 1200 elapsed gives 300, and one
    // overdue gives 0, since a negative result would mean no timer.
    return int(std::max<int64_t>(0, int64_t(*due) - elapsed));
}

void LiveDisplay::advanceClock()
{
    if (!machine_ || !machine_->booted()) return;
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
                             std::chrono::steady_clock::now() - boot_)
                             .count();
    // The machine's clock only goes forward; when it is level with the elapsed time or ahead, it
    // is left as it is.
    if (elapsed > int64_t(machine_->now())) machine_->advanceClock(uint32_t(elapsed));
}

EventContext LiveDisplay::context(uint64_t serial)
{
    return EventContext{*x_,      *frames_,      *menu_,   *input_, *clients_,
                        *errors_, endRequested_, machine_, serial};
}

LiveDisplay::ReadEvent LiveDisplay::nextEvent()
{
    Event event{xcb_poll_for_event(x_->xcb())};
    if (!event) return {};
    // Serials start at 1. The empty result that ends the caller's loop uses up no number.
    return {++eventsRead_, std::move(event)};
}

void LiveDisplay::pump(int timeoutMs)
{
    if (broken()) return;
    int timeout = timeoutMs;
    // A negative timeout waits without limit, so any timer shortens it: -1 with a timer in 40 ms
    // waits 40, while 20 with the same timer stays 20.
    if (int timer = msUntilNextTimer(); timer >= 0 && (timeout < 0 || timer < timeout))
        timeout = timer;
    // Events already read from the socket wait in xcb's queue, not on the descriptor.
    handleEvents();
    pollfd ready[2] = {{x_->fd(), POLLIN, 0}, {signalPipe[0], POLLIN, 0}};
    // An interrupted wait carries on, because the signal that broke it may have left its byte in
    // the pipe. The pipe is left out when it was never made.
    if (poll(ready, signalPipe[0] >= 0 ? 2 : 1, timeout) < 0 && errno != EINTR) return;
    if (drainSignals()) endRequested_ = true;
    handleEvents();
    advanceClock();
    sync();
    // Serving the host programs can change the desktop after the sync above, so a second one shows
    // it before the next wait.
    if (machine_ && machine_->serviceHostPrograms()) sync();
    x_->flush();
}

void LiveDisplay::handleEvents()
{
    for (ReadEvent read = nextEvent(); read.event; read = nextEvent()) handle(read);
    // The end of a burst: the sizes asked are answered on what the screen shows, the titles
    // changed are read together, and the screen follows.
    if (machine_ && clients_->resizesAsked()) {
        // The answers depend on what the screen shows, so a sync still owed comes first.
        if (syncDue_) sync();
        if (clients_->answerResizes(*machine_)) syncDue_ = true;
    }
    if (machine_ && clients_->readChangedTitles(*machine_)) syncDue_ = true;
    // A program's question at the end of the session has the keys, as a box of the machine's
    // has: an open menu does not keep them.
    if (clients_->questionCame()) input_->questionAsks();
    if (syncDue_) sync();
    x_->flush();
}

void LiveDisplay::handle(const ReadEvent& read)
{
    EventContext live = context(read.serial);
    const bool onTheScreen = actsOnTheScreen(live, *read.event);
    // The person acted on what earlier events led to, so the sync they put off is done before this
    // event is dispatched.
    if (onTheScreen && syncDue_) sync();
    if (dispatch(live, *read.event) != Outcome::Changed) return;
    // Each action of the person shows before the next event is taken.
    if (onTheScreen)
        sync();
    else
        syncDue_ = true;
}

bool LiveDisplay::askToClose(uint32_t client)
{
    return clients_->askToClose(client);
}

bool LiveDisplay::showsQuestion(uint32_t client)
{
    return clients_->showsQuestion(client);
}

void LiveDisplay::disconnect(uint32_t client)
{
    clients_->disconnect(client);
}

std::vector<plat::HostClient> LiveDisplay::takeHostWindows()
{
    return clients_->takeAll();
}

// Events are taken and dropped unhandled, which keeps them from piling up in the connection.
void LiveDisplay::idle()
{
    x_->flush();
    while (Event event{xcb_poll_for_event(x_->xcb())}) {
    }
}

} // namespace x11
