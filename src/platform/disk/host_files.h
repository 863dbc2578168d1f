// Reading and writing one host file of the disk. Both refuse anything but a regular file at the
// last moment, and a symbolic link too unless it is followed (on the host's drive), so that an
// entry changed after the walk is not followed.
#pragma once

#include "disk.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace plat {

DiskError readHostFile(const std::filesystem::path& path, std::string& contents,
                       bool followLink = false);
DiskError writeHostFile(const std::filesystem::path& path, std::string_view contents);

} // namespace plat
