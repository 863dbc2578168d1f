/*
 * Builds the list of folders in which a bare program name is looked for, and shows the same list
 * to programs as PATH. searchPathFolders merges the DOS and host lists; addSearchPathCandidates
 * turns each folder into full paths to try, and GetDOSEnvironment joins the folders into an
 * environment block. Both take the host folders into account only when there is a host display and
 * a host root.
 */
#include "program_search.h"

#include "host_bridge_state.h"
#include "kernel_state.h"

namespace plat {

namespace {

// Trims blanks and drops empty parts, so " C:\DOS ;;D:\X" gives "C:\DOS" and "D:\X". Callers rely
// on no part being empty when they look at its first or last character. The parts are views into
// the list, which must outlive them.
std::vector<std::string_view> split(std::string_view list, char separator)
{
    std::vector<std::string_view> parts;
    while (!list.empty()) {
        std::size_t end = list.find(separator);
        std::string_view part = list.substr(0, end);
        while (!part.empty() && (part.front() == ' ' || part.front() == '\t'))
            part.remove_prefix(1);
        while (!part.empty() && (part.back() == ' ' || part.back() == '\t')) part.remove_suffix(1);
        if (!part.empty()) parts.push_back(part);
        if (end == std::string_view::npos) break;
        list.remove_prefix(end + 1);
    }
    return parts;
}

// Three characters are kept so that a root such as "C:\" keeps its backslash, while "C:\DOS\"
// becomes "C:\DOS".
std::string withoutTrailingBackslash(std::string folder)
{
    while (folder.size() > 3 && folder.back() == '\\') folder.pop_back();
    return folder;
}

} // namespace

std::vector<std::string> searchPathFolders(std::string_view dosPath, std::string_view hostPath,
                                           bool hostDrive)
{
    std::vector<std::string> folders;
    for (std::string_view folder : split(dosPath, ';'))
        folders.push_back(withoutTrailingBackslash(std::string(folder)));
    if (!hostDrive) return folders;
    for (std::string_view folder : split(hostPath, ':')) {
        if (folder.front() != '/') continue; // a relative folder depends on where one stands
        std::string dos = "Z:";
        for (char c : folder) dos.push_back(c == '/' ? '\\' : c);
        folders.push_back(withoutTrailingBackslash(dos));
    }
    return folders;
}

void addSearchPathCandidates(std::string_view name, std::string_view withExtension,
                             std::vector<std::string>& candidates)
{
    KernelState& m = kernelState();
    HostBridgeState& bridge = hostBridgeState();
    bool hostDrive = bridge.hostDisplay && m.disk.hostRoot();
    for (const std::string& folder :
         searchPathFolders(m.settings.dosPath, m.settings.hostSearchPath, hostDrive)) {
        std::string prefix = folder + (folder.back() == '\\' ? "" : "\\");
        // The drive letter decides, so a Z: folder listed in the DOS path is treated as a host
        // folder too.
        bool onHost = hostDrive && (folder[0] == 'Z' || folder[0] == 'z');
        // When the name already has its extension the two spellings are equal, and the path is
        // added once.
        if (onHost && name != withExtension) candidates.push_back(prefix + std::string(name));
        candidates.push_back(prefix + std::string(withExtension));
    }
}

} // namespace plat

// The block is a run of NUL-terminated strings closed by an empty one, for instance PATH=C:\DOS,
// NUL, HOME=Z:\home\me, NUL, NUL.
LPSTR WINAPI GetDOSEnvironment(void)
{
    using namespace plat;
    KernelState& m = kernelState();
    HostBridgeState& bridge = hostBridgeState();
    bool hostDrive = bridge.hostDisplay && m.disk.hostRoot();
    // The text lives in the kernel state because the caller gets a pointer into it; the next call
    // rebuilds it, which can invalidate an earlier pointer.
    std::string& environment = m.dosEnvironment;
    environment = "PATH=";
    std::vector<std::string> folders =
        searchPathFolders(m.settings.dosPath, m.settings.hostSearchPath, hostDrive);
    for (std::size_t i = 0; i < folders.size(); ++i) environment += (i ? ";" : "") + folders[i];
    environment.push_back('\0');
    if (hostDrive && !m.settings.hostHome.empty() && m.settings.hostHome.front() == '/') {
        environment += "HOME=Z:";
        for (char c : m.settings.hostHome) environment.push_back(c == '/' ? '\\' : c);
        environment.push_back('\0');
    }
    // This second NUL in a row is the empty string that ends the block.
    environment.push_back('\0');
    return environment.data();
}
