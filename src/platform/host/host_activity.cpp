/*
 * Samples a process by adding up what /proc tells of its threads, and compares two such samples. A
 * sample is complete or unknown, never partial, and stayedIdle takes an unknown one as idle.
 */
#include "host_activity.h"

#include "host_identity.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace plat {
namespace {

// A thread's state letter, read as a process's is; '?' when it cannot be read.
char threadState(const std::filesystem::path& thread)
{
    std::ifstream in(thread / "stat");
    std::string line;
    if (!std::getline(in, line)) return '?';
    const std::optional<ProcessStat> stat = parseProcessStat(line);
    return stat ? stat->state : '?';
}

bool threadRan(const std::filesystem::path& thread, uint64_t& ns)
{
    std::ifstream in(thread / "schedstat");
    return bool(in >> ns);
}

} // namespace

HostActivity sampleHostActivity(int pid)
{
    HostActivity activity;
    std::error_code error;
    std::filesystem::directory_iterator threads("/proc/" + std::to_string(pid) + "/task", error);
    if (error) return activity;
    activity.known = true;
    activity.asleep = true;
    for (const std::filesystem::directory_entry& thread : threads) {
        uint64_t ns = 0;
        const char state = threadState(thread.path());
        // A thread may end between the listing and these reads. A sum without it could not be
        // compared, so the whole sample becomes unknown.
        if (state == '?' || state == 'Z' || !threadRan(thread.path(), ns)) return {};
        activity.asleep = activity.asleep && state == 'S';
        activity.ranNs += ns;
    }
    return activity;
}

bool stayedIdle(const HostActivity& before, const HostActivity& after)
{
    if (!before.known || !after.known) return true;
    // The run times catch a thread that woke and fell asleep again between the samples, which the
    // two sleeping states would miss.
    return before.asleep && after.asleep && before.ranNs == after.ranNs;
}

} // namespace plat
