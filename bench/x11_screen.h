// The benchmarks on a real X display: an Xvfb of their own, started for one benchmark and
// stopped with it, the machine as the window manager on it, and the real programs they start
// there (xlogo, on drive Z:).
#pragma once

#include "bench_world.h"

#include "display.h"
#include "servers.h"

#include <memory>
#include <string_view>
#include <vector>

namespace bench {

inline constexpr const char* kXlogo = "Z:\\USR\\BIN\\XLOGO";
inline constexpr const char* kXlogoFile = "/usr/bin/xlogo";

// An Xvfb of the machine's screen size, 640 x 480. It stops when it goes, or when the benchmark
// fails, and takes the real programs on it with it.
class Xvfb {
  public:
    Xvfb();
    ~Xvfb();
    Xvfb(const Xvfb&) = delete;
    Xvfb& operator=(const Xvfb&) = delete;

    const std::string& displayName() const { return server_->displayName(); }

  private:
    std::unique_ptr<x11::Server> server_;
};

// The machine's display on that server, attached to no machine yet.
std::unique_ptr<x11::LiveDisplay> openDisplay(const Xvfb& server);

// The settings of a machine on a display: the display's screen, and drive Z: for real programs.
void onDisplay(plat::MachineSettings& settings);

// The desktop of n xlogo windows, every one of them normal, spread over the screen as
// desktopOf spreads its windows.
std::vector<RecordedWindow> xlogoDesktopOf(int n);

// Handles what the display has to handle, brings the screen up to date with the machine, and
// waits until the server has carried it all out.
void settle(x11::LiveDisplay& display);

// How many windows of that module are shown.
int shownWindowsOf(const plat::Machine& machine, std::string_view module);
// How many windows of host programs are shown.
int shownHostWindows(const plat::Machine& machine);

// Ends the real programs that the machine started on the display, and lets the machine hear of
// every end; no process is left when it returns.
void endHostPrograms(x11::LiveDisplay& display, plat::Machine& machine);

} // namespace bench
