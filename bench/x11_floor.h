// The floor of a restore of real programs: a window manager of a few lines on a plain xcb
// connection, with no machine behind it. It starts each program, waits until the program's window
// asks to be mapped, and at the end places and maps every window where it was recorded: what any
// restore of those programs has to do at the least.
#pragma once

#include "bench_world.h"

#include "host_process.h"

#include <xcb/xcb.h>

#include <filesystem>
#include <string>
#include <vector>

namespace bench {

class PlainManager {
  public:
    explicit PlainManager(const std::string& displayName); // takes the window manager's place
    ~PlainManager();
    PlainManager(const PlainManager&) = delete;
    PlainManager& operator=(const PlainManager&) = delete;

    // Starts `program` once for each window of `plan`, each time once the window of the start
    // before has asked to be mapped, then places and maps them all as recorded, and returns once
    // the server has done it.
    void restore(const std::filesystem::path& program, const std::vector<RecordedWindow>& plan);
    // Starts every program at once, the program of each window of `plan`, and places and maps
    // each window as soon as it asks to be mapped, in the order they ask, the first at the first
    // record; returns once the server has mapped them all.
    void restoreAllAtOnce(const std::vector<std::filesystem::path>& programs,
                          const std::vector<RecordedWindow>& plan);
    // Ends every program it started, and waits until their windows have gone from the screen.
    void endPrograms();
    int mapped() const; // the windows it mapped

  private:
    xcb_window_t awaitMapRequest();
    void waitForServer();
    void start(const std::filesystem::path& program);
    void placeAndMap(xcb_window_t window, const plat::Rect& r);

    std::string displayName_;
    xcb_connection_t* x_ = nullptr;
    xcb_window_t root_ = 0;
    std::vector<plat::HostProcess> processes_;
    std::vector<xcb_window_t> windows_;
};

} // namespace bench
