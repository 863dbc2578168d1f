// The machine on a real X display: the window manager that shows the desktop model on the
// screen and turns the person's mouse and keys into the operator's actions.
//
// The display is driven from the host's main thread, between the operator's steps: pump() waits
// for the X server, a signal or the next timer, handles what came, lets the machine's clock
// follow the real one, and brings the screen up to date. The machine stays the one truth.
#pragma once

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
class FrameSet;
class HostPrograms;
class Input;

class LiveDisplay final : public plat::DesktopObserver {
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
    // The end of the session for the host programs: each is asked to close, then ended.
    void endHostPrograms();
    // The screen as a PNG file; the reason when it could not be written.
    std::string savePicture(const std::filesystem::path& file);

    void desktopChanged(uint16_t hwnd, plat::DesktopChange change) override;

  private:
    LiveDisplay() = default;
    void handleEvents();
    void endHostProgramsWithTheSession();
    void handleEvent(const xcb_generic_event_t* event);
    void handleRequest(const xcb_generic_event_t* event);
    void advanceClock();
    int msUntilNextTimer() const;

    std::unique_ptr<Connection> x_;
    std::unique_ptr<FrameSet> frames_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<HostPrograms> hosts_;
    plat::Machine* machine_ = nullptr;
    uint32_t checkWindow_ = 0;
    bool endRequested_ = false;

    std::chrono::steady_clock::time_point boot_ = std::chrono::steady_clock::now();
    // Changes come on the tasks' threads; the main thread takes them when the machine is idle.
    std::mutex changesLock_;
    std::set<uint16_t> changed_;
    bool everything_ = true;
    bool booted_ = false;
};

// True when an X server takes connections at that display name (nullptr or empty: false).
bool displayAnswers(const char* displayName);

// Asks the machine that manages the display to end the Windows session; the reason when there
// is none there.
std::string requestEndOfSession(const std::string& displayName);

} // namespace x11
