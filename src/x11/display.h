// The machine on a real X display: the window manager that shows the desktop model on the
// screen and turns the person's mouse and keys into the operator's actions.
//
// The display is driven from the host's main thread, between the operator's steps: pump() waits
// for the X server, a signal or the next timer, hands each event to its handler in the event
// table (event_table.h), lets the machine's clock follow the real one, and brings the screen up
// to date. The machine stays the one truth.
//
// It is also the machine's door to the host programs' windows (plat::HostDisplay): it tells the
// machine of their windows, and asks them to close.
#pragma once

#include "event_table.h"
#include "reply.h"

#include "host_display.h"
#include "machine.h"

#include <xcb/xcb.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <set>
#include <string>

namespace x11 {

class Connection;
class ErrorLog;
class FrameSet;
class HostClients;
class Input;
class MenuPopup;

class LiveDisplay final : public plat::DesktopObserver, public plat::HostDisplay {
  public:
    enum class Refusal { None, CannotOpen, OtherWindowManager };

    // Connects and takes the window manager's place; nullptr with the reason when it cannot.
    static std::unique_ptr<LiveDisplay> open(const std::string& displayName, std::string& error,
                                             Refusal& refusal);
    ~LiveDisplay() override;
    LiveDisplay(const LiveDisplay&) = delete;
    LiveDisplay& operator=(const LiveDisplay&) = delete;

    // The machine whose desktop this display shows, until detach or the display's end.
    void attach(plat::Machine& machine);
    void detach();

    // One round of the display: waits at most timeoutMs for input, a signal or a timer, then
    // handles it and brings the screen up to date.
    void pump(int timeoutMs);
    // Brings the screen up to date with the machine now.
    void sync();
    // Returns once the X server has carried out every request sent so far: the screen then
    // shows what the machine last said.
    void waitForServer();

    bool broken() const;
    const std::string& displayName() const;
    int width() const;
    int height() const;
    // True once, after SIGTERM, SIGINT, SIGHUP or `dorvalet x11 end` asked for the end.
    bool takeEndRequest();
    bool endRequested() const { return endRequested_; }
    // The screen as a PNG file; the reason when it could not be written.
    std::string savePicture(const std::filesystem::path& file);

    void desktopChanged(uint16_t hwnd, plat::DesktopChange change) override;

    std::string name() const override;
    bool lost() const override { return broken(); }
    bool askToClose(uint32_t client) override;
    bool showsQuestion(uint32_t client) override;
    void disconnect(uint32_t client) override;
    std::vector<plat::HostClient> takeHostWindows() override;
    void idle() override;

  private:
    LiveDisplay() = default;
    // An event read from the server, with its place in the server's order.
    struct ReadEvent {
        uint64_t serial = 0;
        Event event;
    };
    EventContext context(uint64_t serial);
    ReadEvent nextEvent();
    void handleEvents();
    void handle(const ReadEvent& read);
    void advanceClock();
    int msUntilNextTimer() const;

    std::unique_ptr<Connection> x_;
    std::unique_ptr<ErrorLog> errors_;
    std::unique_ptr<FrameSet> frames_;
    std::unique_ptr<MenuPopup> menu_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<HostClients> clients_;
    plat::Machine* machine_ = nullptr;
    uint32_t checkWindow_ = 0;
    bool endRequested_ = false;
    uint64_t eventsRead_ = 0;
    bool syncDue_ = false; // the machine changed during the burst of events at hand

    std::chrono::steady_clock::time_point boot_ = std::chrono::steady_clock::now();
    // Changes come on the tasks' threads; the main thread takes them when the machine is idle.
    std::mutex changesLock_;
    std::set<uint16_t> changed_;
    bool everything_ = true;
};

// True when an X server takes connections at that display name (nullptr or empty: false).
bool displayAnswers(const char* displayName);

// Asks the machine that manages the display to end the Windows session; the reason when there
// is none there.
std::string requestEndOfSession(const std::string& displayName);

} // namespace x11
