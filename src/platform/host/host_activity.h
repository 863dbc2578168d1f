// Whether a host program is still at work, as the kernel sees it: a program's start lasts until
// it first waits for input with nothing left to do, as a Windows program's start lasts until its
// first yield. Two samples tell it: every thread of the process asleep at both, and none ran
// in between.
#pragma once

#include <cstdint>

namespace plat {

struct HostActivity {
    bool known = false;  // false once the process has gone, or /proc cannot tell
    bool asleep = false; // every thread waits
    uint64_t ranNs = 0;  // the time its threads have run, all together
};

HostActivity sampleHostActivity(int pid);
// True when the process waited all the time from `before` to `after`; true too when it can no
// longer be told, so that nothing waits for a process that has gone.
bool stayedIdle(const HostActivity& before, const HostActivity& after);

} // namespace plat
