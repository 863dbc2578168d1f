// Whether a host file can be started, told before it is: WinExec's codes for what is missing or
// is no program, so that a start that fails after the check (WinExec's 0) is a real failure.
#pragma once

#include <filesystem>

namespace plat {

enum class HostTarget {
    Program,       // a regular file with the execute bit, ELF or "#!"
    MissingFile,   // 2: nothing by that name, or symbolic links that loop
    MissingFolder, // 3: a folder on the way is missing, is a file, or may not be searched
    NotAProgram,   // 11: a folder, a device, a file without the execute bit, or text
};

// Symbolic links are followed, as the host's exec follows them. A loop gives MissingFile whether
// it is the name itself or a folder on the way: the host cannot tell the two apart (ELOOP
// either way), and the disk's drive Z: answers the same for both.
HostTarget classifyHostTarget(const std::filesystem::path& path);

// WinExec's code for a target that cannot be started: 2, 3 or 11.
unsigned winExecCodeOf(HostTarget target);

} // namespace plat
