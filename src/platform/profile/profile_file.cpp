/*
 * Takes a snapshot of a file's stat data, reads a file whole, and replaces one by way of a
 * temporary copy and a rename. A replacement runs in a fixed order: probe, read-only check,
 * temporary copy, rename, folder flush, and a step starts only when the one before it succeeded.
 * Opening, reading, writing and renaming go through fileOps(), while stat() and access() are
 * called directly. Probing and reading hand an errno back in their result; replacing hands back a
 * ReplaceFailure with its text ready to show.
 */
#include "profile_file.h"

#include "profile_file_ops.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace plat::profile {

namespace {

// Used when no regular file stands there yet. The process umask takes bits away: under 022 the new
// file gets 0644.
constexpr mode_t kNewFileMode = 0666;

std::string describeError(int error)
{
    return std::system_category().message(error);
}

// The error is turned into text here, so cleaning up afterwards cannot change the reported cause.
ReplaceFailure failure(std::string_view step, int error, bool replaced = false)
{
    return ReplaceFailure{std::string(step) + " failed: " + describeError(error), replaced};
}

// Unique in this process and, through the process id, among processes; a copy left behind by
// a killed process is overwritten by the next one that gets its id.
std::filesystem::path temporaryBeside(const std::filesystem::path& file)
{
    static std::atomic<unsigned> counter{0};
    // For WIN.INI in process 4711 the first name is WIN.INI.4711-1.tmp. The copy shares the folder
    // because rename() cannot move a file between file systems.
    std::string name = file.filename().string() + '.' + std::to_string(::getpid()) + '-' +
                       std::to_string(++counter) + ".tmp";
    return file.parent_path() / name;
}

std::filesystem::path folderOf(const std::filesystem::path& file)
{
    std::filesystem::path folder = file.parent_path();
    // A bare name such as WIN.INI has an empty parent, which open() would refuse.
    return folder.empty() ? std::filesystem::path(".") : folder;
}

// write() may take only part: if 4 of 10 bytes go out, the next round offers the other 6. On
// false, errno holds the cause.
bool writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        ssize_t written = fileOps().write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            // A return of zero sets no errno, so the caller would otherwise report a leftover
            // value.
            if (written == 0) errno = EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool isReadOnly(const std::filesystem::path& file, const FileIdentity& identity)
{
    // A missing file must pass, so that replaceFile() can create it.
    if (identity.kind != FileIdentity::Kind::Regular) return false;
    // The write bits are looked at too, since access() grants everything to the superuser.
    return (identity.mode & 0222) == 0 || ::access(file.c_str(), W_OK) != 0;
}

// Writes the temporary copy whole and flushes it to disk; on failure it is removed.
std::optional<ReplaceFailure> writeTemporary(const std::filesystem::path& temporary,
                                             std::string_view bytes, mode_t mode)
{
    const FileOps& ops = fileOps();
    int fd = ops.open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (fd < 0) return failure("creating a temporary copy", errno);
    std::optional<ReplaceFailure> failed;
    if (!writeAll(fd, bytes))
        failed = failure("writing a temporary copy", errno);
    else if (ops.fsync(fd) != 0)
        failed = failure("flushing a temporary copy to disk", errno);
    // The descriptor is closed on both paths, but a close error is reported only when nothing
    // failed earlier, so the first cause is kept.
    if (failed) {
        ops.close(fd);
    } else if (ops.close(fd) != 0) {
        failed = failure("closing a temporary copy", errno);
    }
    if (failed) ops.unlink(temporary.c_str());
    return failed;
}

// The rename is durable only once the folder that holds the name is on the disk.
std::optional<ReplaceFailure> flushFolder(const std::filesystem::path& folder)
{
    const FileOps& ops = fileOps();
    int fd = ops.open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd < 0) return failure("opening its folder to flush it", errno, true);
    if (ops.fsync(fd) != 0) {
        // close() may overwrite errno, so the fsync error is saved first.
        int error = errno;
        ops.close(fd);
        return failure("flushing its folder to disk", error, true);
    }
    if (ops.close(fd) != 0) return failure("closing its folder", errno, true);
    return std::nullopt;
}

} // namespace

FileIdentity probeFile(const std::filesystem::path& file)
{
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) {
        // Both errors mean that no such file exists, which the default identity expresses as
        // Missing. Others, such as EACCES, leave that open and give Unreadable.
        if (errno == ENOENT || errno == ENOTDIR) return {};
        return FileIdentity{FileIdentity::Kind::Unreadable, errno};
    }
    FileIdentity identity;
    identity.kind = FileIdentity::Kind::Regular;
    if (S_ISDIR(info.st_mode)) {
        identity.kind = FileIdentity::Kind::Unreadable;
        identity.error = EISDIR;
    } else if (!S_ISREG(info.st_mode)) {
        // A pipe or a device could block the machine or never end.
        identity.kind = FileIdentity::Kind::Unreadable;
        identity.error = EINVAL;
    }
    identity.device = info.st_dev;
    identity.inode = info.st_ino;
    identity.size = info.st_size;
    // 2 s and 5 ns become 2000000005, so two edits within one second can still differ.
    identity.modifiedNs = std::int64_t{info.st_mtim.tv_sec} * 1'000'000'000 + info.st_mtim.tv_nsec;
    identity.mode = info.st_mode;
    return identity;
}

ReadResult readFile(const std::filesystem::path& file)
{
    const FileOps& ops = fileOps();
    ReadResult result;
    int fd = ops.open(file.c_str(), O_RDONLY | O_CLOEXEC, 0);
    if (fd < 0) {
        result.error = errno;
        return result;
    }
    char chunk[64 * 1024];
    for (;;) {
        ssize_t got = ops.read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            result.error = errno;
            // Part of a file must not pass for the whole.
            result.bytes.clear();
            break;
        }
        if (got == 0) break;
        result.bytes.append(chunk, static_cast<std::size_t>(got));
    }
    ops.close(fd);
    return result;
}

// With a single write, the calls through fileOps() are open, write, fsync, close and rename, then
// open, fsync and close for the folder. A failure in the first five reports replaced as false, in
// the last three as true.
std::optional<ReplaceFailure> replaceFile(const std::filesystem::path& file, std::string_view bytes)
{
    FileIdentity old = probeFile(file);
    if (isReadOnly(file, old)) return ReplaceFailure{"the file is read-only", false};
    // Only the permission bits carry over: 0100640 gives 0640.
    mode_t mode = old.kind == FileIdentity::Kind::Regular ? (old.mode & 0777) : kNewFileMode;
    std::filesystem::path temporary = temporaryBeside(file);
    if (auto failed = writeTemporary(temporary, bytes, mode)) return failed;
    if (fileOps().rename(temporary.c_str(), file.c_str()) != 0) {
        int error = errno;
        fileOps().unlink(temporary.c_str());
        return failure("renaming the temporary copy over it", error);
    }
    return flushFolder(folderOf(file));
}

} // namespace plat::profile
