/*
 * Identifies a running host process and finds its parent from the one line of /proc/PID/stat. Both
 * queries read that line afresh through the same helper, which gives nothing for a process that
 * has ended, so callers get nullopt rather than stale numbers.
 */
#include "host_identity.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <string>

namespace plat {

std::optional<ProcessStat> parseProcessStat(std::string_view line)
{
    // The program's name stands in parentheses and may itself hold blanks and a ')', as in "7 (a)
    // b) S 1". The last ')' is therefore the one that closes it, since only a state letter and
    // numbers follow.
    const std::size_t nameEnd = line.rfind(')');
    if (nameEnd == std::string_view::npos) return std::nullopt;
    // After the name: field 3 is the state, field 22 the start time.
    std::string_view rest = line.substr(nameEnd + 1);
    ProcessStat stat;
    // Fields are counted from 3 because the pid and the name lie before the cut. The unused ones
    // are stepped over, and a line that ends before field 22 gives nullopt.
    for (int field = 3; field <= 22; ++field) {
        const std::size_t begin = rest.find_first_not_of(' ');
        if (begin == std::string_view::npos) return std::nullopt;
        rest.remove_prefix(begin);
        const std::string_view value = rest.substr(0, rest.find(' '));
        rest.remove_prefix(value.size());
        if (field == 3) {
            if (value.size() != 1) return std::nullopt;
            stat.state = value[0];
        } else if (field == 4) {
            const auto [end, error] =
                std::from_chars(value.data(), value.data() + value.size(), stat.parent);
            if (error != std::errc() || end != value.data() + value.size()) return std::nullopt;
        } else if (field == 22) {
            const auto [end, error] =
                std::from_chars(value.data(), value.data() + value.size(), stat.started);
            if (error != std::errc() || end != value.data() + value.size()) return std::nullopt;
        }
    }
    return stat;
}

namespace {

std::optional<ProcessStat> statOf(int pid)
{
    if (pid <= 0) return std::nullopt;
    std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
    std::string line((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Reading through the buffer iterators leaves the stream's state alone, so a failed stream
    // here means that the file could not be opened.
    if (!file && line.empty()) return std::nullopt;
    std::optional<ProcessStat> stat = parseProcessStat(line);
    // A zombie has ended; only its parent's wait is missing.
    if (!stat || stat->state == 'Z' || stat->state == 'X' || stat->state == 'x')
        return std::nullopt;
    return stat;
}

} // namespace

std::optional<HostProcessId> identifyHostProcess(int pid)
{
    std::optional<ProcessStat> stat = statOf(pid);
    if (!stat) return std::nullopt;
    // The kernel gives a pid out again after its process has gone. Paired with the start time, it
    // tells a later process of the same number apart.
    return HostProcessId{pid, stat->started};
}

std::optional<int> hostParentOf(int pid)
{
    std::optional<ProcessStat> stat = statOf(pid);
    if (!stat) return std::nullopt;
    return stat->parent;
}

} // namespace plat
