// The state of the bridge to host processes: the real display the machine manages, the host
// programs' processes, the closes asked for, and the host's applications read at boot with what
// reads their icons.
#pragma once

#include "host_display.h"
#include "host_processes.h"
#include "machine.h"

#include <vector>

namespace plat {

struct HostBridgeState {
    HostDisplay* hostDisplay = nullptr;
    HostProcesses hostProcesses;
    // Host windows closed on the tasks' threads, asked on the display's.
    std::vector<HostClient> hostCloseRequests;
    // Host windows whose clients the person cut off (End Task), on the display's next round.
    std::vector<HostClient> hostCutOffRequests;
    bool hostSessionRan = false; // Windows ran at the last service of the host programs
    Machine::HostApplicationSource hostApplicationSource;
    std::vector<HostApplication> hostApplications; // read at boot, on a display only
    Machine::HostIconReader hostIconReader;
};

// The host bridge's part of the machine of this process.
HostBridgeState& hostBridgeState();

} // namespace plat
