// Where WinExec finds a program named without a directory, after the current, the Windows and the
// system directory: the folders of the DOS PATH, then, on a display, the host's $PATH folders as
// Z: paths (so that "xlogo" is Z:\usr\bin\xlogo).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace plat {

// The folders in search order, as DOS paths; empty entries and relative host folders left out.
std::vector<std::string> searchPathFolders(std::string_view dosPath, std::string_view hostPath,
                                           bool hostDrive);

// The paths to try for a bare name in those folders: on Z: the name as given comes before the
// name with .EXE, as host programs have no extension.
void addSearchPathCandidates(std::string_view name, std::string_view withExtension,
                             std::vector<std::string>& candidates);

} // namespace plat
