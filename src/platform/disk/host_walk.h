// The way from a DOS path to the host's files: each name is looked for in its host folder without
// regard to case, and a symbolic link ends the walk, so that nothing outside the drive's folder is
// reached.
#pragma once

#include "disk.h"

#include <filesystem>
#include <string_view>
#include <system_error>

namespace plat {

enum class EntryKind { Missing, File, Directory, Link, Other };

struct HostEntry {
    std::filesystem::path path; // where it is, or where a new entry of that name would go
    EntryKind kind = EntryKind::Missing;
};

// Finds the entry of folder whose name, upper-cased, is name. When several match, the one already
// in upper case wins (it is looked for first, without reading the folder), else the first in
// sorted order; when none does, a new entry would be named name itself.
DiskError findEntry(const std::filesystem::path& folder, std::string_view name, HostEntry& found);

// Walks from root through the drive's folder and every folder of path to its last part (the drive's
// folder itself for the root), and reports what stands there. A folder on the way that is missing
// is made when makeFolders is set, else it gives PathNotFound, as does a file on the way; a
// symbolic link on the way gives AccessDenied.
DiskError walkTo(const std::filesystem::path& root, const DosPath& path, bool makeFolders,
                 HostEntry& last);

DiskError diskErrorOf(const std::error_code& code);

} // namespace plat
