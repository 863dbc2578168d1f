// KERNEL's state: the handles, the disk and its open files, the profiles, the modules, the tasks
// and the virtual clock, with the session's settings and the transcript that the machine writes.
#pragma once

#include "disk.h"
#include "handles.h"
#include "machine.h"
#include "modules.h"
#include "private_profiles.h"
#include "profile_store.h"
#include "scheduler.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace plat {

struct OpenFile {
    // A file opened by _lopen is read from the disk as the program reads it.
    std::shared_ptr<HostFileReader> reader;
    std::string contents;
    std::size_t position = 0;
    std::optional<DosPath> writeTo; // a file made by _lcreat: written whole when it is closed
};

// A search of DosFindFirst: the names still to give, in order.
struct FileSearch {
    std::vector<std::string> names;
};

struct KernelState {
    // The profile stores warn through the transcript; the scheduler is made by the machine,
    // whose hooks reach the other modules.
    KernelState(std::filesystem::path drivesRoot, MachineSettings settings,
                std::vector<BuiltinProgram> builtins, TranscriptSink transcript);

    void say(std::string_view line) const;
    std::string windowsDirectory() const;
    std::string systemDirectory() const;
    std::optional<std::filesystem::path> profileHostPath();
    void setUpHostDrive(); // drive Z: as the settings of the session ask
    ModuleRecord& record(std::string_view modulePath);

    MachineSettings settings; // of the session that runs
    TranscriptSink transcript;
    std::vector<BuiltinProgram> builtins;

    HandleAllocator handles;
    Disk disk;
    ProfileStore profile;
    PrivateProfiles privateProfiles;
    ModuleTable modules;
    std::unique_ptr<Scheduler> scheduler;

    bool booted = false;
    uint64_t clock = 0;
    std::map<HFILE, OpenFile> files;
    std::map<const Task*, FileSearch> searches;
    std::string dosEnvironment; // what GetDOSEnvironment gave last
    std::map<std::string, ModuleRecord> records;
};

// KERNEL's part of the machine of this process.
KernelState& kernelState();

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
