// Reading and writing one host file of the disk. Both refuse anything but a regular file at the
// last moment, and a symbolic link too unless it is followed (on the host's drive), so that an
// entry changed after the walk is not followed.
#pragma once

#include "disk.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace plat {

DiskError readHostFile(const std::filesystem::path& path, std::string& contents,
                       bool followLink = false);
DiskError writeHostFile(const std::filesystem::path& path, std::string_view contents);

// A host file open for reading, read as its reader asks: a program reads no more of a file than
// it asks for, however large the file is.
class HostFileReader {
  public:
    explicit HostFileReader(int fd) : fd_(fd) {}
    ~HostFileReader();
    HostFileReader(const HostFileReader&) = delete;
    HostFileReader& operator=(const HostFileReader&) = delete;
    // Up to count bytes from where the last read ended (0 at the end); nullopt on an error.
    std::optional<std::size_t> read(void* buffer, std::size_t count);

  private:
    int fd_;
};

DiskError openHostFile(const std::filesystem::path& path, std::unique_ptr<HostFileReader>& reader,
                       bool followLink = false);

} // namespace plat
