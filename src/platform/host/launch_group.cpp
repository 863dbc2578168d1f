#include "launch_group.h"

namespace plat {

bool belongsToLaunch(int pid, const HostProcessId& launched, const ProcessStatReader& read)
{
    if (pid <= 0 || launched.pid <= 0) return false;
    const std::optional<ProcessStat> stat = read(pid);
    // A process that started before the launched one cannot be of it, whatever its numbers say.
    if (!stat || (launched.started != 0 && stat->started < launched.started)) return false;
    return pid == launched.pid || stat->group == launched.pid;
}

} // namespace plat
