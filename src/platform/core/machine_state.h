// The machine's state: each module's own, composed, and the one machine of this process that
// the Windows names work on. Only the thread that holds the system lock touches it.
//
// A module's code reaches the part it uses (kernelState(), userState(), hostBridgeState()); what
// spans the modules (the loader, the host tasks, the end of the session, the operator's door)
// works on the whole machine.
#pragma once

#include "host_bridge_state.h"
#include "kernel_state.h"
#include "machine.h"
#include "user_state.h"

#include <filesystem>
#include <vector>

namespace plat {

struct MachineState : KernelState, UserState, HostBridgeState {
    MachineState(std::filesystem::path drivesRoot, MachineSettings settings,
                 std::vector<BuiltinProgram> builtins, TranscriptSink transcript);
    ~MachineState();

    MachineSettings pendingSettings; // from the next boot on
};

// The machine of this process; there is one at a time.
MachineState& machine();
MachineState* machineOrNull();
void setMachine(MachineState* state);

} // namespace plat
