/*
 * Composes the machine's state from its modules' parts and keeps the one pointer through which
 * they reach it. The accessors return base parts of the same object, so setMachine() must have run
 * before them; machineOrNull() alone allows for none. The scheduler's hooks tie the parts
 * together: profiles are flushed at a hand-over, and an end of session goes on when idle.
 */
#include "machine_state.h"

#include "end_session.h"
#include "loader.h"
#include "messaging.h"

namespace plat {

namespace {
MachineState* theMachine = nullptr;
}

MachineState& machine()
{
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

KernelState& kernelState()
{
    return *theMachine;
}
UserState& userState()
{
    return *theMachine;
}
HostBridgeState& hostBridgeState()
{
    return *theMachine;
}

MachineState::MachineState(std::filesystem::path drivesRoot, MachineSettings initial,
                           std::vector<BuiltinProgram> programs, TranscriptSink sink)
    : KernelState(std::move(drivesRoot), initial, std::move(programs), std::move(sink)),
      UserState(handles), pendingSettings(initial)
{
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
    // The scheduler goes first, while the profiles its hooks use still exist; the flushes then
    // save what is left.
    scheduler.reset();
    profile.flush();
    privateProfiles.flush();
}

} // namespace plat
