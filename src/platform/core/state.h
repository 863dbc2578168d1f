// The machine's state: every room, and the one machine of this process that the Windows names
// work on. Only the thread that holds the system lock touches it.
#pragma once

#include "desktop.h"
#include "disk.h"
#include "handles.h"
#include "host_closing.h"
#include "host_processes.h"
#include "machine.h"
#include "menus.h"
#include "modules.h"
#include "private_profiles.h"
#include "profile_store.h"
#include "scheduler.h"
#include "timers.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace plat {

struct OpenFile {
    std::string contents;
    std::size_t position = 0;
    std::optional<DosPath> writeTo; // a file made by _lcreat: written whole when it is closed
};

// A search of DosFindFirst: the names still to give, in order.
struct FileSearch {
    std::vector<std::string> names;
};

// The end of a Windows session in progress: the query goes to one window at a time, and may
// wait at a box for the user.
struct EndSessionProcedure {
    std::vector<HWND> windows; // every task's top-level windows, top-most first
    std::size_t next = 0;
    std::vector<HWND> agreed;
    SentMessagePtr pending;
    HWND pendingWindow = 0;
    // The task that asked for the end (ExitWindows) waits on this as on the answer to a message:
    // it is answered when the session goes on. Null when the user asked.
    SentMessagePtr caller;
    // Every task agreed, and the host programs are closing on the display (host_session_end.h).
    bool hostsClosing = false;
    std::vector<ClosingHostProgram> closingHosts;
};

struct MachineState {
    MachineState(std::filesystem::path drivesRoot, MachineSettings settings,
                 std::vector<BuiltinProgram> builtins, TranscriptSink transcript);
    ~MachineState();

    void say(std::string_view line) const;
    std::string windowsDirectory() const;
    std::string systemDirectory() const;
    std::optional<std::filesystem::path> profileHostPath();
    void setUpHostDrive(); // drive Z: as the settings of the session ask
    ModuleRecord& record(std::string_view modulePath);

    MachineSettings pendingSettings; // from the next boot on
    MachineSettings settings;        // of the session that runs
    TranscriptSink transcript;
    std::vector<BuiltinProgram> builtins;

    HandleAllocator handles;
    Disk disk;
    ProfileStore profile;
    PrivateProfiles privateProfiles;
    Desktop desktop;
    ModuleTable modules;
    MenuTable menus;
    TimerTable timers;
    std::unique_ptr<Scheduler> scheduler;

    bool booted = false;
    uint64_t clock = 0;
    Module* userModule = nullptr;
    HCURSOR arrowCursor = 0;
    HCURSOR waitCursor = 0;
    HCURSOR cursor = 0;
    HICON applicationIcon = 0;
    HWND focus = 0;           // the window that takes the keys
    bool controlDown = false; // while the operator's key is pressed with Ctrl
    HGDIOBJ stockObjects[5] = {};
    std::map<HICON, IconImage> icons;
    std::map<HFONT, bool> fonts; // true for the icon title font, false for the system font
    std::map<HFILE, OpenFile> files;
    std::map<const Task*, FileSearch> searches;
    std::string dosEnvironment; // what GetDOSEnvironment gave last
    std::map<std::string, ModuleRecord> records;
    std::map<HWND, std::vector<MenuItemView>> shownMenus;
    std::optional<EndSessionProcedure> endSession;
    HostDisplay* hostDisplay = nullptr;
    HostProcesses hostProcesses;
    // Host windows closed on the tasks' threads, asked on the display's.
    std::vector<HostClient> hostCloseRequests;
    bool hostSessionRan = false; // Windows ran at the last service of the host programs
    Machine::HostApplicationSource hostApplicationSource;
    std::vector<HostApplication> hostApplications; // read at boot, on a display only
};

// Starts the end of the session: every task's top-level windows, top-most first, are to be asked.
// caller, when a task asked for it, is answered with FALSE if a task refuses.
void beginEndSession(MachineState& m, SentMessagePtr caller);

// Goes on with an end of the session as far as the answers so far allow, short of ending it:
// takes the last window's answer and asks the next window, or, after a refusal, tells those that
// agreed that the session goes on. True when it gave a task something to do. Any thread that
// holds the lock may call it, so that the tasks pass the question on without the operator.
bool continueEndSession(MachineState& m);

// The end of the session is called off: those that agreed hear that the session goes on.
void endSessionGoesOn(MachineState& m);

// The machine of this process; there is one at a time.
MachineState& machine();
MachineState* machineOrNull();
void setMachine(MachineState* state);

// Task stacks: room for a program's frames and the machine's modal loops and sends inside them.
// The sanitizers' instrumentation needs several times as much.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr std::size_t kTaskStackBytes = 2 * 1024 * 1024;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr std::size_t kTaskStackBytes = 2 * 1024 * 1024;
#else
constexpr std::size_t kTaskStackBytes = 256 * 1024;
#endif
#else
constexpr std::size_t kTaskStackBytes = 256 * 1024;
#endif

} // namespace plat
