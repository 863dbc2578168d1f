// Reading and writing one host file of the disk. Both refuse a symbolic link or anything but a
// regular file at the last moment, so that an entry changed after the walk is not followed.
#pragma once

#include "disk.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace plat {

DiskError readHostFile(const std::filesystem::path& path, std::string& contents);
DiskError writeHostFile(const std::filesystem::path& path, std::string_view contents);

} // namespace plat
