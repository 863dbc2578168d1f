/*
 * Builds the machine's state, takes it down, and hands it out through one process-wide pointer.
 * The constructor ties the parts together with callbacks: warnings end in say(), the scheduler
 * flushes the profiles before each change of turn, and the end of a task goes to endTask(). The
 * system directory and the place of WIN.INI are worked out from the session's settings at each
 * call.
 */
#include "state.h"

#include "loader.h"
#include "messaging.h"

namespace plat {

namespace {
MachineState* theMachine = nullptr;
}

MachineState& machine()
{
    // Needs setMachine() first, as the pointer is not checked; machineOrNull() serves callers that
    // may come earlier.
    return *theMachine;
}
MachineState* machineOrNull()
{
    return theMachine;
}
void setMachine(MachineState* state)
{
    theMachine = state;
}

// The warning callbacks can use say() at once, because transcript is declared, and so built,
// before the profiles.
MachineState::MachineState(std::filesystem::path drivesRoot, MachineSettings initial,
                           std::vector<BuiltinProgram> programs, TranscriptSink sink)
    : pendingSettings(initial), settings(initial), transcript(std::move(sink)),
      builtins(std::move(programs)), disk(std::move(drivesRoot)),
      profile({}, [this](std::string_view message) { say("warning: " + std::string(message)); }),
      privateProfiles(
          [this](std::string_view message) { say("warning: " + std::string(message)); }),
      desktop(handles), modules(handles), menus(handles)
{
    handles.setFullReport([this] {
        say("warning: all " + std::to_string(HandleAllocator::kCapacity) +
            " handles of the machine are in use: no window, program or menu can be made until "
            "some go");
    });
    Scheduler::Hooks hooks;
    hooks.hasQueuedWork = [](const Task& task) { return hasQueuedWork(task); };
    hooks.onHandOver = [this] {
        profile.flush();
        privateProfiles.flush();
    };
    hooks.onIdle = [this] { return continueEndSession(*this); };
    hooks.onTaskEnd = [](Task& task, int exitCode) { endTask(task, exitCode); };
    scheduler = std::make_unique<Scheduler>(std::move(hooks));
    desktop.setPaintWaker([this](const Window& window) {
        if (window.task) scheduler->markMayRun(*window.task);
    });
    setUpHostDrive();
    profile.lookOncePerTurn();
    if (auto path = profileHostPath()) profile.setFile(*path);
}

MachineState::~MachineState()
{
    // The scheduler goes first: its destructor still runs tasks to their end, and its hooks use
    // the other members. The flushes below also serve when no task was left to hand over.
    scheduler.reset();
    profile.flush();
    privateProfiles.flush();
}

void MachineState::say(std::string_view line) const
{
    if (transcript) transcript(line);
}

std::string MachineState::windowsDirectory() const
{
    return settings.windowsDirectory;
}

std::string MachineState::systemDirectory() const
{
    std::string directory = settings.windowsDirectory;
    if (directory.empty() || directory.back() != '\\') directory += '\\';
    return directory + "SYSTEM";
}

std::optional<std::filesystem::path> MachineState::profileHostPath()
{
    std::string directory = settings.windowsDirectory;
    if (directory.empty() || directory.back() != '\\') directory += '\\';
    std::optional<DosPath> path = disk.parse(directory + "WIN.INI");
    if (!path) return std::nullopt;
    return disk.hostPathFor(*path);
}

void MachineState::setUpHostDrive()
{
    disk.setHostDrive(settings.hostDriveZ ? std::optional<std::filesystem::path>("/")
                                          : std::nullopt);
}

ModuleRecord& MachineState::record(std::string_view modulePath)
{
    // A first request creates an empty record. The map keeps its entries in place, so the
    // reference outlives later insertions.
    return records[upperCased(modulePath)];
}

} // namespace plat
