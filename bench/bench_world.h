// The benchmarks' worlds: a fresh copy of the default world in a temporary folder, the machine
// that runs on it, and the stand-in programs that fill its desktop.
#pragma once

#include "machine.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace bench {

// A folder of its own under the system's temporary folder (or `under`), removed with everything
// in it.
class TemporaryFolder {
  public:
    explicit TemporaryFolder(
        const std::filesystem::path& under = std::filesystem::temp_directory_path());
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// One recorded window: its program and how the save wrote it.
struct RecordedWindow {
    std::string modulePath;
    int showCmd = 1;
    plat::Rect rect;
};

// The desktop of n windows that the benchmarks save and restore: one stand-in program of one
// window each, spread over the screen, every eighth one minimized and every sixteenth maximized.
std::vector<RecordedWindow> desktopOf(int n);

// The value of a window key, as a save writes it.
std::string windowValue(const RecordedWindow& window);

// Writes the session section that a save of `desktop` leaves, Autosave and Autoload off.
void recordSession(plat::Machine& machine, const std::vector<RecordedWindow>& desktop);

// Starts programs that open n windows in all: the n programs of desktopOf(n) when perProgram is
// 1 (or n is smaller than 16), else n / 16 programs of 16 windows each.
void startWindows(plat::Machine& machine, int n, int perProgram);

// The floor of every durable write: a temporary file beside file written whole, flushed to disk,
// closed and renamed over file, and the folder opened and flushed, so that the new name is on
// the disk too.
void durableReplace(const std::filesystem::path& file, std::string_view bytes);

class World;

// A booted session on the world, ready to end: from the bottom of the Z-order up the refuser,
// `second` (Dorvalet, with Autosave on, or a stand-in in its place) and n windows.
std::unique_ptr<plat::Machine> desktopToEnd(const World& world, const char* second, int n,
                                            int perProgram);

// A folder on a RAM disk (/dev/shm), where a durable write costs little; else the temporary one.
std::filesystem::path memoryFolder();

// The shell that Windows starts on a benchmark's world.
enum class Shell {
    StandIn,        // a stand-in of one window, as the benchmarks' figures were first taken with
    ProgramManager, // the real Program Manager, as people get it
};

class World {
  public:
    // The default world, and the benchmarks' program files on its disk, in a folder under `under`.
    explicit World(const std::filesystem::path& under = std::filesystem::temp_directory_path(),
                   Shell shell = Shell::StandIn);
    ~World();

    const std::filesystem::path& folder() const { return folder_.path(); }
    std::filesystem::path winIni() const; // the host path of WIN.INI

    // A machine on this world, with Dorvalet, the stand-in and the benchmarks' own programs; its
    // transcript goes to `transcript`, or nowhere. `adjust` changes the world's settings for it.
    std::unique_ptr<plat::Machine>
    machine(const std::function<void(plat::MachineSettings&)>& adjust = {},
            std::function<void(std::string_view)> transcript = {}) const;

  private:
    TemporaryFolder folder_;
};

// The program files on every benchmark world.
inline constexpr const char* kDorvalet = "C:\\DORVALET\\DORVALET.EXE";
inline constexpr const char* kRefuser = "C:\\BENCH\\REFUSER.EXE"; // refuses to end the session
inline constexpr const char* kStandIn = "C:\\BENCH\\STANDIN.EXE"; // one window, in Dorvalet's place
inline constexpr const char* kFloor = "C:\\BENCH\\FLOOR.EXE";     // the restore's floor
inline constexpr const char* kLoader = "C:\\BENCH\\LOADER.EXE";   // loads the session only
inline constexpr int kMostWindows = 256;

// Dies with a message: a benchmark whose world is not as it must be measures nothing.
[[noreturn]] void fail(const std::string& why);
// What fail() runs first, to stop what must not outlive the benchmark program (its X servers).
void setFailureHook(void (*hook)());

} // namespace bench
