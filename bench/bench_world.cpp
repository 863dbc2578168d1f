/*
 * Builds a throwaway world on disk, fills it with numbered program files and hands out machines
 * that run on it. World owns the folder, so a machine must not outlive the World it came from.
 * desktopOf() serves both the recorded session and the programs that startWindows() launches, so
 * its paths must match the files that World's constructor writes. Errors end in fail(), which does
 * not return, so callers need no error paths of their own.
 */
#include "bench_world.h"

#include "bench_programs.h"
#include "world.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace bench {

namespace {

std::atomic<void (*)()> failureHook{nullptr};

} // namespace

void setFailureHook(void (*hook)())
{
    failureHook = hook;
}

void fail(const std::string& why)
{
    std::fprintf(stderr, "dorvalet_bench: %s\n", why.c_str());
    std::fflush(stderr);
    // The exchange clears the hook before calling it, so a hook that itself fails, or a second
    // failing thread, does not run it again.
    if (void (*hook)() = failureHook.exchange(nullptr)) hook();
    std::_Exit(2); // not exit(): a task of the machine may be the caller, its machine still up
}

TemporaryFolder::TemporaryFolder(const fs::path& under)
{
    std::string pattern = (under / "dorvalet-bench-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern holds the real folder name afterwards.
    if (!mkdtemp(pattern.data())) fail("cannot make a temporary folder from " + pattern);
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder()
{
    // With an error_code, a removal that fails is reported there rather than thrown out of the
    // destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

namespace {

std::string programPath(int i)
{
    char path[32];
    std::snprintf(path, sizeof path, "C:\\BENCH\\W%03d.EXE", i);
    return path;
}

std::string programFile(const std::string& keys)
{
    return "MZ Windows 3.x program\r\n" + keys;
}

// A program of many windows, kManyWindows of them.
constexpr int kManyWindows = 16;

std::string manyWindowsPath(int i)
{
    char path[32];
    std::snprintf(path, sizeof path, "C:\\BENCH\\MANY%02d.EXE", i);
    return path;
}

} // namespace

// Positions wrap so that normal windows stay within 632 by 464. Window 41 gets left 8 * 1 = 8 and
// top 6 * 41 = 246. The pair of remainders repeats only after 360 windows, so up to kMostWindows
// no two normal windows share a position.
std::vector<RecordedWindow> desktopOf(int n)
{
    std::vector<RecordedWindow> windows;
    for (int i = 0; i < n; ++i) {
        RecordedWindow window{programPath(i), SW_SHOWNORMAL, {}};
        int left = 8 * (i % 40);
        int top = 6 * (i % 45);
        window.rect = {left, top, left + 320, top + 200};
        // Tested before the minimized case because 15, 31 and so on also leave 7 when divided by
        // 8. Of the first sixteen windows, 7 is minimized and 15 maximized.
        if (i % 16 == 15) {
            window.showCmd = SW_SHOWMAXIMIZED;
            window.rect = {-4, -4, 644, 484};
        } else if (i % 8 == 7) {
            window.showCmd = SW_SHOWMINNOACTIVE;
            window.rect = {21, 405, 53, 437};
        }
        windows.push_back(window);
    }
    return windows;
}

// Fields are separated by single spaces: window 1 of desktopOf() gives "C:\BENCH\W001.EXE 1 8 6
// 328 206".
std::string windowValue(const RecordedWindow& window)
{
    const plat::Rect& r = window.rect;
    return window.modulePath + ' ' + std::to_string(window.showCmd) + ' ' + std::to_string(r.left) +
           ' ' + std::to_string(r.top) + ' ' + std::to_string(r.right) + ' ' +
           std::to_string(r.bottom);
}

// Keys run from Win0 without gaps. Higher-numbered keys already in the section are not touched
// here.
void recordSession(plat::Machine& machine, const std::vector<RecordedWindow>& desktop)
{
    machine.profileWrite("Dorvalet", "Autosave", "0");
    machine.profileWrite("Dorvalet", "Autoload", "0");
    for (std::size_t i = 0; i < desktop.size(); ++i)
        machine.profileWrite("Dorvalet", "Win" + std::to_string(i), windowValue(desktop[i]));
}

fs::path memoryFolder()
{
    std::error_code error;
    return fs::is_directory("/dev/shm", error) ? fs::path("/dev/shm") : fs::temp_directory_path();
}

// The machine used for the setup is never booted and goes when the constructor ends; later calls
// to machine() make new ones on the same folder.
World::World(const fs::path& under, Shell shell) : folder_(under)
{
    if (std::string error = cli::createWorld(folder()); !error.empty()) fail(error);
    std::unique_ptr<plat::Machine> m = machine();
    auto write = [&](const std::string& path, const std::string& keys) {
        if (plat::Outcome written = m->writeFile(path, programFile(keys)); !written)
            fail(written.error);
    };
    write(kRefuser, "title=Refuser\r\nrefuse-end=yes\r\n");
    write(kStandIn, "title=Stand-in\r\n");
    // The benchmarks start Dorvalet themselves, and measure it beside the stand-in shell that
    // their figures were first taken with: Windows starts neither Dorvalet nor Program Manager.
    if (shell == Shell::StandIn)
        write("C:\\WINDOWS\\PROGMAN.EXE", "title=Program Manager\r\nshell=yes\r\n");
    m->profileWrite("windows", "load", "");
    m->profileWrite("Dorvalet", std::nullopt, std::nullopt);
    write(kFloor, "builtin=FLOOR\r\n");
    write(kLoader, "builtin=LOADER\r\n");
    for (int i = 0; i < kMostWindows; ++i)
        write(programPath(i), "title=Window " + std::to_string(i) + "\r\n");
    // 256 / 16 gives 16 files, MANY00 to MANY15, enough to open kMostWindows windows.
    for (int i = 0; i < kMostWindows / kManyWindows; ++i)
        write(manyWindowsPath(i), "title=Many " + std::to_string(i) +
                                      "\r\nwindows=" + std::to_string(kManyWindows) + "\r\n");
}

World::~World() = default;

// n must not exceed kMostWindows, since no program files exist beyond that, and with 16 windows
// per program it should be a multiple of 16 once it reaches 16.
void startWindows(plat::Machine& machine, int n, int perProgram)
{
    if (perProgram != 1 && perProgram != kManyWindows) fail("no programs of that many windows");
    std::vector<std::string> programs;
    // With n below 16 the division further down would give no programs at all, so single-window
    // ones are used.
    if (perProgram == 1 || n < perProgram) {
        for (const RecordedWindow& window : desktopOf(n)) programs.push_back(window.modulePath);
    } else {
        for (int i = 0; i < n / perProgram; ++i) programs.push_back(manyWindowsPath(i));
    }
    for (const std::string& program : programs)
        if (machine.start(program) < 32) fail("cannot start " + program);
}

// The order of the starts sets the Z-order, so the refuser must come first and the n windows last.
// Autosave is written before anything starts.
std::unique_ptr<plat::Machine> desktopToEnd(const World& world, const char* second, int n,
                                            int perProgram)
{
    std::unique_ptr<plat::Machine> machine = world.machine();
    machine->profileWrite("Dorvalet", "Autosave", "1");
    machine->boot();
    machine->start(kRefuser);
    machine->start(second);
    machine->wait(100); // Dorvalet's restore runs, with nothing to restore
    startWindows(*machine, n, perProgram);
    return machine;
}

namespace {

void check(bool done, const char* step)
{
    if (!done) fail(std::string("the floor: ") + step + " failed: " + std::strerror(errno));
}

} // namespace

// The order of the steps carries the guarantee: the bytes are flushed before the rename, so the
// name never leads to contents not yet on disk. The temporary file shares the target's folder
// because rename works only within one file system. file needs a parent folder in its path, as
// opening an empty one fails.
void durableReplace(const fs::path& file, std::string_view bytes)
{
    std::string target = file.string();
    std::string temporary = target + ".floor.tmp";
    std::string folder = file.parent_path().string();
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    check(fd >= 0, "open");
    // A short write counts as a failure; there is no retry for the rest.
    check(::write(fd, bytes.data(), bytes.size()) == ssize_t(bytes.size()), "write");
    check(::fsync(fd) == 0, "fsync");
    check(::close(fd) == 0, "close");
    check(::rename(temporary.c_str(), target.c_str()) == 0, "rename");
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    check(dir >= 0, "opening the folder");
    check(::fsync(dir) == 0, "flushing the folder");
    check(::close(dir) == 0, "closing the folder");
}

fs::path World::winIni() const
{
    return cli::drivesOf(folder()) / "C" / "WINDOWS" / "WIN.INI";
}

std::unique_ptr<plat::Machine>
World::machine(const std::function<void(plat::MachineSettings&)>& adjust,
               std::function<void(std::string_view)> transcript) const
{
    plat::MachineSettings settings;
    if (std::string error = cli::loadSettings(folder(), settings); !error.empty()) fail(error);
    // Changes a local copy, so other machines of this world keep the settings loaded from its
    // folder.
    if (adjust) adjust(settings);
    // Calling an empty std::function throws, so a missing transcript becomes one that does
    // nothing.
    if (!transcript) transcript = [](std::string_view) {};
    return std::make_unique<plat::Machine>(cli::drivesOf(folder()), settings, benchPrograms(),
                                           std::move(transcript));
}

} // namespace bench
