/*
 * Wires the kernel's stores to the transcript and the handle allocator, and derives the system
 * directory, the host path of WIN.INI and the module records from the session's settings and
 * paths.
 */
#include "kernel_state.h"

namespace plat {

// The profile stores and the handle reports capture this, so the state must stay at its address
// once built. Members start in the order the header declares them, so modules gets a finished
// allocator.
KernelState::KernelState(std::filesystem::path drivesRoot, MachineSettings initial,
                         std::vector<BuiltinProgram> programs, TranscriptSink sink)
    : settings(initial), transcript(std::move(sink)), builtins(std::move(programs)),
      disk(std::move(drivesRoot)),
      profile({}, [this](std::string_view message) { say("warning: " + std::string(message)); }),
      privateProfiles(
          [this](std::string_view message) { say("warning: " + std::string(message)); }),
      modules(handles)
{
    handles.setReserveReport([this] {
        say("warning: the last " + std::to_string(HandleAllocator::kReserve) +
            " handles of the machine are kept for its own windows: host windows are left "
            "unmanaged until some go");
    });
    handles.setFullReport([this] {
        say("warning: all " + std::to_string(HandleAllocator::kCapacity) +
            " handles of the machine are in use: no window, program or menu can be made until "
            "some go");
    });
}

void KernelState::say(std::string_view line) const
{
    // Without a sink the line is dropped.
    if (transcript) transcript(line);
}

std::string KernelState::windowsDirectory() const
{
    return settings.windowsDirectory;
}

std::string KernelState::systemDirectory() const
{
    std::string directory = settings.windowsDirectory;
    if (directory.empty() || directory.back() != '\\') directory += '\\';
    return directory + "SYSTEM";
}

std::optional<std::filesystem::path> KernelState::profileHostPath()
{
    std::string directory = settings.windowsDirectory;
    if (directory.empty() || directory.back() != '\\') directory += '\\';
    std::optional<DosPath> path = disk.parse(directory + "WIN.INI");
    if (!path) return std::nullopt;
    return disk.hostPathFor(*path);
}

void KernelState::setUpHostDrive()
{
    disk.setHostDrive(settings.hostDriveZ ? std::optional<std::filesystem::path>("/")
                                          : std::nullopt);
}

ModuleRecord& KernelState::record(std::string_view modulePath)
{
    // The upper-cased key joins spellings that differ in case. The first use creates the record,
    // and later insertions leave the reference valid.
    return records[upperCased(modulePath)];
}

} // namespace plat
