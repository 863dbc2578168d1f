// The way from a DOS path to the host's files: each name is looked for in its host folder without
// regard to case. On the world's drives a symbolic link ends the walk, so that nothing outside the
// drive's folder is reached; on the host's drive Z: links are the host's own and are followed.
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
// sorted order; when none does, a new entry would be named name itself. With followLinks the kind
// is that of the link's target: Missing for a link that leads nowhere, LinkLoop for a loop. With
// remember, the folder's names are kept for the next lookups while it stays unchanged
// (host_listings.h); the host's drive does so.
DiskError findEntry(const std::filesystem::path& folder, std::string_view name, bool followLinks,
                    HostEntry& found, bool remember = false);

// Walks from root through the drive's folder and every folder of path to its last part (the drive's
// folder itself for the root), and reports what stands there. A folder on the way that is missing
// is made when makeFolders is set, else it gives PathNotFound, as does a file on the way; a
// symbolic link on the way gives AccessDenied.
DiskError walkTo(const std::filesystem::path& root, const DosPath& path, bool makeFolders,
                 HostEntry& last);

// The same walk on the host's drive: hostRoot is the drive's folder itself, symbolic links are
// followed, and no folder is ever made.
DiskError walkHost(const std::filesystem::path& hostRoot, const DosPath& path, HostEntry& last);

DiskError diskErrorOf(const std::error_code& code);

} // namespace plat
