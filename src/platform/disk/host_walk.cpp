/*
 * Turns a DOS path into a host file one folder at a time. walkTo and walkHost differ in how they
 * get their first entry and in the flags they hand to walkParts, which then alternates enterFolder
 * on the entry just found with findEntry for the next name. The entry in `last` carries the state
 * from step to step, and errors of the file system are narrowed to a DiskError by diskErrorOf.
 */
#include "host_walk.h"
#include "dos_names.h"
#include "host_listings.h"

#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace plat {

namespace {

EntryKind kindOf(const fs::file_status& status)
{
    switch (status.type()) {
    case fs::file_type::not_found: return EntryKind::Missing;
    case fs::file_type::regular: return EntryKind::File;
    case fs::file_type::directory: return EntryKind::Directory;
    case fs::file_type::symlink: return EntryKind::Link;
    default: return EntryKind::Other;
    }
}

DiskError entryAt(const fs::path& path, bool followLinks, HostEntry& found)
{
    std::error_code code;
    fs::file_status status = fs::symlink_status(path, code);
    // A missing name can set the code as well as the type not_found. It is an answer here, kind
    // Missing, and not an error, so the type is tested too.
    if (code && status.type() != fs::file_type::not_found) return diskErrorOf(code);
    if (followLinks && status.type() == fs::file_type::symlink) {
        status = fs::status(path, code);
        if (code && status.type() != fs::file_type::not_found) return diskErrorOf(code);
    }
    found = HostEntry{path, kindOf(status)};
    return DiskError::None;
}

// A folder on the way: followed when it is one, made when it may be.
DiskError enterFolder(const HostEntry& entry, bool makeFolders)
{
    switch (entry.kind) {
    case EntryKind::Directory: return DiskError::None;
    case EntryKind::Link: return DiskError::AccessDenied;
    case EntryKind::Missing: break;
    default: return DiskError::PathNotFound;
    }
    if (!makeFolders) return DiskError::PathNotFound;
    std::error_code code;
    fs::create_directory(entry.path, code);
    return code ? diskErrorOf(code) : DiskError::None;
}

DiskError walkParts(DiskError error, const DosPath& path, bool makeFolders, bool onHost,
                    HostEntry& last)
{
    for (const std::string& part : path.parts) {
        // The entry entered is the one the round before found, so the last part is never entered
        // and may be missing, a file or a link.
        if (error == DiskError::None) error = enterFolder(last, makeFolders);
        if (error != DiskError::None) return error;
        // A copy, because findEntry overwrites `last` and may still need the folder for its second
        // lookup.
        fs::path folder = last.path;
        error = findEntry(folder, part, onHost, last, onHost);
    }
    return error;
}

} // namespace

DiskError diskErrorOf(const std::error_code& code)
{
    if (code == std::errc::permission_denied || code == std::errc::operation_not_permitted)
        return DiskError::AccessDenied;
    if (code == std::errc::no_such_file_or_directory || code == std::errc::not_a_directory)
        return DiskError::PathNotFound;
    if (code == std::errc::too_many_symbolic_link_levels) return DiskError::LinkLoop;
    return DiskError::IoError;
}

DiskError findEntry(const fs::path& folder, std::string_view name, bool followLinks,
                    HostEntry& found, bool remember)
{
    // Links are not followed yet, so that a link of this exact name counts as found even when it
    // leads nowhere.
    DiskError error = entryAt(folder / name, false, found);
    if (error != DiskError::None) return error;
    if (found.kind != EntryKind::Missing) return entryAt(found.path, followLinks, found);

    std::error_code code;
    std::string best = spellingIn(folder, name, remember, code);
    if (code) return diskErrorOf(code);
    // With no match, found stays as the first lookup left it: folder / name, kind Missing.
    return best.empty() ? DiskError::None : entryAt(folder / best, followLinks, found);
}

DiskError walkTo(const fs::path& root, const DosPath& path, bool makeFolders, HostEntry& last)
{
    DiskError error = findEntry(root, std::string(1, path.drive), false, last);
    return walkParts(error, path, makeFolders, false, last);
}

DiskError walkHost(const fs::path& hostRoot, const DosPath& path, HostEntry& last)
{
    DiskError error = entryAt(hostRoot, true, last);
    return walkParts(error, path, false, true, last);
}

} // namespace plat
