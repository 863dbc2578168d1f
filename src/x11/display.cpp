#include "display.h"

#include "connection.h"
#include "frames.h"
#include "host_programs.h"
#include "input.h"
#include "wm_role.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace x11 {
namespace {

// SIGTERM, SIGINT and SIGHUP end the session: the handler only wakes the display's loop.
int signalPipe[2] = {-1, -1};

void onEndSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] ssize_t written = write(signalPipe[1], &byte, 1);
}

void watchEndSignals()
{
    if (signalPipe[0] >= 0) return;
    if (pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
    struct sigaction action {};
    action.sa_handler = onEndSignal;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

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
    if (!claimWindowManager(*display->x_, error)) {
        refusal = Refusal::OtherWindowManager;
        return nullptr;
    }
    display->checkWindow_ = announceWindowManager(*display->x_);
    display->frames_ = std::make_unique<FrameSet>(*display->x_);
    display->input_ = std::make_unique<Input>(*display->x_, *display->frames_);
    display->hosts_ = std::make_unique<HostPrograms>(*display->x_, *display->frames_);
    display->x_->flush();
    watchEndSignals();
    return display;
}

LiveDisplay::~LiveDisplay()
{
    detach();
    endHostPrograms();
}

void LiveDisplay::endHostPrograms()
{
    if (hosts_) hosts_->endAll();
}

// When Windows ends, so do the programs of the host that ran in it.
void LiveDisplay::endHostProgramsWithTheSession()
{
    if (!machine_) return;
    const bool booted = machine_->booted();
    if (booted_ && !booted) endHostPrograms();
    booted_ = booted;
}

void LiveDisplay::attach(plat::Machine& machine)
{
    machine_ = &machine;
    machine.setDesktopObserver(this);
    machine.setHostDisplay(hosts_.get());
    booted_ = machine.booted();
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
    std::set<uint16_t> changed;
    bool everything = false;
    {
        std::lock_guard lock(changesLock_);
        changed.swap(changed_);
        everything = everything_;
        everything_ = false;
    }
    frames_->reconcile(machine_->desktop(), changed, everything);
    for (uint16_t hwnd : changed)
        if (!frames_->windowOf(hwnd)) input_->forget(hwnd);
}

void LiveDisplay::waitForServer()
{
    if (broken()) return;
    std::free(xcb_get_input_focus_reply(x_->xcb(), xcb_get_input_focus(x_->xcb()), nullptr));
}

int LiveDisplay::msUntilNextTimer() const
{
    if (!machine_ || !machine_->booted()) return -1;
    std::optional<uint32_t> due = machine_->nextTimerDue();
    if (!due) return -1;
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
                             std::chrono::steady_clock::now() - boot_)
                             .count();
    return int(std::max<int64_t>(0, int64_t(*due) - elapsed));
}

void LiveDisplay::advanceClock()
{
    if (!machine_ || !machine_->booted()) return;
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
                             std::chrono::steady_clock::now() - boot_)
                             .count();
    if (elapsed > int64_t(machine_->now())) machine_->advanceClock(uint32_t(elapsed));
}

void LiveDisplay::pump(int timeoutMs)
{
    if (broken()) return;
    int timeout = timeoutMs;
    if (int timer = msUntilNextTimer(); timer >= 0 && (timeout < 0 || timer < timeout))
        timeout = timer;
    // Events already read from the socket wait in xcb's queue, not on the descriptor.
    handleEvents();
    pollfd ready[2] = {{x_->fd(), POLLIN, 0}, {signalPipe[0], POLLIN, 0}};
    if (poll(ready, signalPipe[0] >= 0 ? 2 : 1, timeout) < 0 && errno != EINTR) return;
    if (drainSignals()) endRequested_ = true;
    handleEvents();
    if (machine_) hosts_->poll(*machine_);
    advanceClock();
    sync();
    endHostProgramsWithTheSession();
}

void LiveDisplay::handleEvents()
{
    // What came while a WinExec waited for its program's first window goes first.
    for (xcb_generic_event_t* event : hosts_->takeDeferredEvents()) {
        handleEvent(event);
        std::free(event);
    }
    while (xcb_generic_event_t* event = xcb_poll_for_event(x_->xcb())) {
        handleEvent(event);
        std::free(event);
    }
    x_->flush();
}

void LiveDisplay::handleEvent(const xcb_generic_event_t* event)
{
    const uint8_t type = event->response_type & ~0x80;
    if (type == XCB_CLIENT_MESSAGE) {
        const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(event);
        if (message->type == x_->atoms().endSession) {
            endRequested_ = true;
            return;
        }
    }
    const bool ownWindow =
        (type == XCB_MAP_REQUEST &&
         frames_->handleOf(reinterpret_cast<const xcb_map_request_event_t*>(event)->window)) ||
        (type == XCB_CONFIGURE_REQUEST &&
         frames_->handleOf(reinterpret_cast<const xcb_configure_request_event_t*>(event)->window));
    if (ownWindow) {
        handleRequest(event);
    } else if (machine_ && hosts_->handle(event, *machine_)) {
        sync();
    } else if (machine_ && input_->handle(event, *machine_)) {
        // Each action of the person shows before the next event is taken.
        sync();
    }
}

void LiveDisplay::handleRequest(const xcb_generic_event_t* event)
{
    const uint8_t type = event->response_type & ~0x80;
    if (type == XCB_MAP_REQUEST) return; // the machine maps its own windows itself
    const auto* request = reinterpret_cast<const xcb_configure_request_event_t*>(event);
    if (const uint16_t hwnd = frames_->handleOf(request->window); hwnd && machine_) {
        // A tool that moves one of the machine's windows moves it as the user would.
        const plat::WindowView* view = frames_->viewOf(hwnd);
        if (!view || view->state != plat::ShowState::Normal) return;
        plat::Rect rect = view->rect;
        if (request->value_mask & XCB_CONFIG_WINDOW_X)
            rect = {request->x, rect.top, request->x + rect.right - rect.left, rect.bottom};
        if (request->value_mask & XCB_CONFIG_WINDOW_Y)
            rect = {rect.left, request->y, rect.right, request->y + rect.bottom - rect.top};
        if (request->value_mask & XCB_CONFIG_WINDOW_WIDTH) rect.right = rect.left + request->width;
        if (request->value_mask & XCB_CONFIG_WINDOW_HEIGHT)
            rect.bottom = rect.top + request->height;
        machine_->move(hwnd, rect);
        return;
    }
}

} // namespace x11
