// The folders the host's desktop entries, icons and programs are looked for in, from the values
// of the environment that name them.
#pragma once

#include "host_applications.h"

#include <filesystem>

namespace plat {

struct ApplicationEnvironment {
    const char* dataHome = nullptr; // $XDG_DATA_HOME
    const char* dataDirs = nullptr; // $XDG_DATA_DIRS
    const char* path = nullptr;     // $PATH
    std::filesystem::path home;     // the user's home
};

// A value that is unset, empty or not absolute counts as none, and a folder of a list that is not
// absolute is left out: a folder relative to wherever dorvalet was started would change with it.
HostApplicationFolders applicationFoldersFrom(const ApplicationEnvironment& environment);

} // namespace plat
