// WIN.INI on the host's disk: what identifies its present state, reading it whole, and replacing
// it whole so that a crash at any moment leaves either the old file or the new one.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace plat::profile {

// Cheap to take on every call: a change of any field means the file must be read again.
struct FileIdentity {
    enum class Kind { Missing, Regular, Unreadable };
    Kind kind = Kind::Missing;
    int error = 0; // for Unreadable found without reading: why
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    std::int64_t modifiedNs = 0;
    mode_t mode = 0;

    bool operator==(const FileIdentity&) const = default;
};

FileIdentity probeFile(const std::filesystem::path& file);

struct ReadResult {
    std::string bytes;
    int error = 0; // errno of the failure, 0 when the file was read
};

ReadResult readFile(const std::filesystem::path& file);

struct ReplaceFailure {
    std::string reason;    // "writing a temporary copy failed: No space left on device"
    bool replaced = false; // the new file stands, but it may not be on the disk yet
};

// Writes bytes to a temporary file beside file, flushes it to disk, renames it over file and
// flushes the folder. Before the rename any failure leaves file as it was and removes the
// temporary file. A read-only file is not replaced.
std::optional<ReplaceFailure> replaceFile(const std::filesystem::path& file,
                                          std::string_view bytes);

} // namespace plat::profile
