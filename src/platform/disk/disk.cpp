/*
 * Maps DOS paths to files and folders of the host and reads, writes and removes files there. A
 * path's text becomes a DosPath in parse, which fills in what the text leaves out from the current
 * drive and that drive's current directory. The lookup then checks the path and walks it, below
 * the host root for the host drive or below the drives' root for others, and gives an entry whose
 * kind each operation judges for itself. Writing and removing are turned away on the host drive
 * before the walk.
 */
#include "disk.h"
#include "dos_names.h"
#include "host_files.h"
#include "host_walk.h"

#include <algorithm>
#include <cassert>
#include <system_error>

namespace fs = std::filesystem;

namespace plat {

namespace {

constexpr int kDriveCount = 26;

// Lets a caller set the reason and return an empty optional in one statement. The error pointer
// may be null when the caller does not want the reason.
template <typename T> std::optional<T> fail(DiskError* error, DiskError code)
{
    if (error) *error = code;
    return std::nullopt;
}

// Also called with None on success, so that a code left from an earlier call does not look like a
// failure.
DiskError report(DiskError* error, DiskError code)
{
    if (error) *error = code;
    return code;
}

// A DosPath can be built by hand, so every door checks it again: a part such as ".." or "/"
// would lead out of the drive's folder (a valid DOS name holds no separator).
bool isWellFormed(const DosPath& path)
{
    return path.drive >= 'A' && path.drive <= 'Z' &&
           std::all_of(path.parts.begin(), path.parts.end(), [](const std::string& part) {
               // The name must already be in upper case: "README.TXT" passes, "readme.txt" does
               // not. A path without parts is the drive's root and passes.
               return isValidDosName(part) && upperDos(part) == part;
           });
}

} // namespace

const char* diskErrorText(DiskError error)
{
    switch (error) {
    case DiskError::None: return "no error";
    case DiskError::FileNotFound: return "file not found";
    case DiskError::PathNotFound: return "path not found";
    case DiskError::InvalidPath: return "invalid path";
    case DiskError::AccessDenied: return "access denied";
    case DiskError::IoError: return "input/output error";
    case DiskError::LinkLoop: return "its symbolic links lead round in a loop";
    case DiskError::ReadOnly: return "drive Z: holds the host's files and is never written";
    }
    return "unknown error";
}

Disk::Disk(fs::path drivesRoot) : root_(std::move(drivesRoot)) {}

void Disk::setHostDrive(std::optional<fs::path> hostRoot)
{
    hostRoot_ = std::move(hostRoot);
}

// What stands at path, or why it cannot be reached.
DiskError Disk::lookUp(const DosPath& path, HostEntry& entry) const
{
    if (!isWellFormed(path)) return DiskError::InvalidPath;
    // The root is used without a test, so isHostDrive may be true only while hostRoot_ holds a
    // folder.
    if (isHostDrive(path.drive)) return walkHost(*hostRoot_, path, entry);
    return walkTo(root_, path, false, entry);
}

// Works on the text alone and does not look at the disk, so the result may name something that
// does not exist. With C: current and WINDOWS as its directory, "A.TXT" becomes C: with WINDOWS,
// A.TXT, and "\A.TXT" becomes C: with A.TXT alone.
std::optional<DosPath> Disk::parse(std::string_view dosPath, DiskError* error) const
{
    if (dosPath.empty()) return fail<DosPath>(error, DiskError::InvalidPath);
    DosPath path;
    path.drive = currentDrive_;
    if (dosPath.size() >= 2 && dosPath[1] == ':') {
        path.drive = upperDosChar(dosPath[0]);
        if (path.drive < 'A' || path.drive > 'Z')
            return fail<DosPath>(error, DiskError::InvalidPath);
        dosPath.remove_prefix(2);
    }
    // Without a leading separator the path starts from the current directory of its own drive, not
    // of the current one: "D:A.TXT" starts in D:'s. "D:" alone is empty by now and names that
    // directory itself.
    if (dosPath.empty() || !isDosSeparator(dosPath.front()))
        appendDosParts(currentDirs_[path.drive - 'A'], path.parts);
    if (!appendDosParts(dosPath, path.parts)) return fail<DosPath>(error, DiskError::InvalidPath);
    report(error, DiskError::None);
    return path;
}

std::optional<fs::path> Disk::locate(const DosPath& path, DiskError* error) const
{
    HostEntry entry;
    DiskError found = lookUp(path, entry);
    // The kind is judged only while the walk reported no error, so the walk's own reason is kept.
    if (found == DiskError::None && entry.kind == EntryKind::Link) found = DiskError::AccessDenied;
    // No parts means that the drive's root itself is missing, so it is the path and not a file
    // that was not found.
    if (found == DiskError::None && entry.kind == EntryKind::Missing)
        found = path.parts.empty() ? DiskError::PathNotFound : DiskError::FileNotFound;
    if (found != DiskError::None) return fail<fs::path>(error, found);
    report(error, DiskError::None);
    return entry.path;
}

bool Disk::isFile(const DosPath& path) const
{
    HostEntry entry;
    return lookUp(path, entry) == DiskError::None && entry.kind == EntryKind::File;
}

bool Disk::isDirectory(const DosPath& path) const
{
    HostEntry entry;
    return lookUp(path, entry) == DiskError::None && entry.kind == EntryKind::Directory;
}

bool Disk::driveExists(char drive) const
{
    // A drive exists when its root is a directory. A character that is no letter, such as '1',
    // fails the check in lookUp and gives false.
    return isDirectory(DosPath{upperDosChar(drive), {}});
}

DiskError Disk::readFile(const DosPath& path, std::string& contents) const
{
    HostEntry entry;
    if (DiskError error = lookUp(path, entry); error != DiskError::None) return error;
    switch (entry.kind) {
    case EntryKind::File: return readHostFile(entry.path, contents, isHostDrive(path.drive));
    case EntryKind::Missing:
        return path.parts.empty() ? DiskError::PathNotFound : DiskError::FileNotFound;
    // Directories and links both end here: only a plain file is read.
    default: return DiskError::AccessDenied;
    }
}

DiskError Disk::openFile(const DosPath& path, std::unique_ptr<HostFileReader>& reader) const
{
    HostEntry entry;
    if (DiskError error = lookUp(path, entry); error != DiskError::None) return error;
    switch (entry.kind) {
    case EntryKind::File: return openHostFile(entry.path, reader, isHostDrive(path.drive));
    case EntryKind::Missing:
        return path.parts.empty() ? DiskError::PathNotFound : DiskError::FileNotFound;
    default: return DiskError::AccessDenied;
    }
}

DiskError Disk::writeFile(const DosPath& path, std::string_view contents)
{
    // The root is refused too, as it has no file name to write to.
    if (!isWellFormed(path) || path.parts.empty()) return DiskError::InvalidPath;
    if (isHostDrive(path.drive)) return DiskError::ReadOnly;
    HostEntry entry;
    // Walks by itself instead of through lookUp, because it passes true where lookUp passes false.
    if (DiskError error = walkTo(root_, path, true, entry); error != DiskError::None) return error;
    // A missing file is no error here: entry.path then names the file to be made.
    if (entry.kind != EntryKind::File && entry.kind != EntryKind::Missing)
        return DiskError::AccessDenied;
    return writeHostFile(entry.path, contents);
}

DiskError Disk::removeFile(const DosPath& path)
{
    // A malformed path is not answered here but falls through to lookUp, which reports
    // InvalidPath.
    if (isWellFormed(path) && isHostDrive(path.drive)) return DiskError::ReadOnly;
    HostEntry entry;
    if (DiskError error = lookUp(path, entry); error != DiskError::None) return error;
    if (entry.kind == EntryKind::Missing)
        return path.parts.empty() ? DiskError::PathNotFound : DiskError::FileNotFound;
    // This test must stay before the removal, since fs::remove would also delete an empty
    // directory.
    if (entry.kind != EntryKind::File) return DiskError::AccessDenied;
    std::error_code code;
    // With an error code passed in, the call reports a failure there instead of throwing. A file
    // that vanished since the lookup sets no code and counts as removed.
    fs::remove(entry.path, code);
    return code ? diskErrorOf(code) : DiskError::None;
}

// Unlike locate, this accepts a file that does not exist yet and gives the path it would have;
// only a missing drive root is refused. The host drive is refused as a whole.
std::optional<fs::path> Disk::hostPathFor(const DosPath& path, DiskError* error) const
{
    if (isWellFormed(path) && isHostDrive(path.drive))
        return fail<fs::path>(error, DiskError::ReadOnly);
    HostEntry entry;
    DiskError found = lookUp(path, entry);
    if (found == DiskError::None && entry.kind == EntryKind::Link) found = DiskError::AccessDenied;
    if (found == DiskError::None && entry.kind == EntryKind::Missing && path.parts.empty())
        found = DiskError::PathNotFound;
    if (found != DiskError::None) return fail<fs::path>(error, found);
    report(error, DiskError::None);
    return entry.path;
}

// Drives count from 0, so 2 selects C:. A number out of range changes nothing, and the result is
// 26 either way, so a caller learns of a refusal only from currentDrive.
int Disk::selectDisk(int drive)
{
    if (drive >= 0 && drive < kDriveCount) currentDrive_ = char('A' + drive);
    return kDriveCount;
}

// Like MS-DOS, any failure is "path not found", and the current drive stays as it is.
DiskError Disk::changeDirectory(std::string_view dosPath)
{
    std::optional<DosPath> path = parse(dosPath);
    if (!path || !isDirectory(*path)) return DiskError::PathNotFound;
    // Stored for the path's own drive, so "D:\GAMES" sets entry 3 while the current drive stays
    // C:. The text has no drive letter and no leading backslash; currentDirectory adds them,
    // giving "C:\" for an empty entry.
    currentDirs_[path->drive - 'A'] = joinDosParts(path->parts, path->parts.size());
    return DiskError::None;
}

char Disk::currentDrive() const
{
    return currentDrive_;
}

std::string Disk::currentDirectory() const
{
    return std::string{currentDrive_, ':', '\\'} + currentDirs_[currentDrive_ - 'A'];
}

std::optional<fs::path> Disk::currentHostFolder() const
{
    if (!isHostDrive(currentDrive_)) return std::nullopt;
    DosPath current{currentDrive_, {}};
    appendDosParts(currentDirs_[currentDrive_ - 'A'], current.parts);
    HostEntry entry;
    // The folder may have gone since it was made current, so it is looked up anew on each call.
    if (lookUp(current, entry) != DiskError::None || entry.kind != EntryKind::Directory)
        return std::nullopt;
    return entry.path;
}

void Disk::resetDosState(const DosPath& directory)
{
    assert(isWellFormed(directory));
    // Where NDEBUG removes the assert, this keeps a bad drive letter from indexing outside
    // currentDirs_.
    if (!isWellFormed(directory)) return;
    // Every drive goes back to its root before the given directory is set for its own drive.
    // Whether that directory exists is not checked.
    std::fill(std::begin(currentDirs_), std::end(currentDirs_), std::string());
    currentDrive_ = directory.drive;
    currentDirs_[currentDrive_ - 'A'] = joinDosParts(directory.parts, directory.parts.size());
}

} // namespace plat
