// The processes of one program the machine started. A launcher may run its program as a child
// and wait for it (LibreOffice's oosplash runs soffice.bin, a shell script that does not exec
// runs its program): the windows of that child are the launched program's, its question at the
// end of the session is the launch's, and the launch is signalled as one program. The machine
// starts each program in a process group of its own, which every process it starts stays in
// unless it leaves it, and signals that group: a process belongs to a launch when it is the
// launched process or stands in its group, and started no earlier than it. One that left the
// group is a program of its own: the shell of a terminal and what the person runs there, a
// daemon that detached itself.
#pragma once

#include "host_identity.h"

#include <functional>
#include <optional>

namespace plat {

using ProcessStatReader = std::function<std::optional<ProcessStat>(int pid)>;

// `read` gives what the host tells of a running process (runningProcessStat, or a table in the
// tests).
bool belongsToLaunch(int pid, const HostProcessId& launched, const ProcessStatReader& read);

} // namespace plat
