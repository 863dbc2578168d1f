#include "host_names.h"
#include "dos_names.h"

namespace fs = std::filesystem;

namespace plat {

std::optional<DosPath> hostDosPath(const fs::path& hostPath, const fs::path& hostRoot)
{
    if (!hostPath.is_absolute()) return std::nullopt;
    auto name = hostPath.begin();
    for (const fs::path& rootName : hostRoot) {
        if (rootName.empty()) continue; // a root given with a closing '/'
        if (name == hostPath.end() || *name != rootName) return std::nullopt;
        ++name;
    }
    DosPath path{kHostDrive, {}};
    for (; name != hostPath.end(); ++name) {
        std::string text = name->string();
        if (text.empty()) continue; // after a closing '/'
        std::string upper = upperDos(text);
        // "." and ".." are refused as names of dots alone, a backslash, which would split the
        // name in two, with the other characters DOS refuses.
        if (!isValidDosName(upper)) return std::nullopt;
        path.parts.push_back(std::move(upper));
    }
    return path;
}

std::string hostModuleFileName(const Disk& disk, const fs::path& hostPath)
{
    if (!disk.hostRoot()) return {};
    std::optional<DosPath> path = hostDosPath(hostPath, *disk.hostRoot());
    if (!path) return {};
    std::string text = path->text();
    if (text.size() > kLongestModuleFileName || text.find_first_of(" \t") != std::string::npos)
        return {};
    std::optional<fs::path> found = disk.locate(*path);
    if (!found || *found != hostPath) return {};
    return text;
}

} // namespace plat
