/*
 * Sorts a path by asking the file system, starting nothing: first stat, then the file's type and
 * execute permission, then its first bytes. When stat fails, its error decides between a missing
 * file and a missing folder. winExecCodeOf turns the outcome into a number.
 */
#include "host_target.h"

#include <cassert>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string_view>

namespace plat {

namespace {

// Written in two pieces because E is a hex digit and would be read as part of the escape.
constexpr std::string_view kElfMagic("\x7f"
                                     "ELF");

HostTarget missingTarget(const std::filesystem::path& path, int error)
{
    switch (error) {
    case ENOTDIR:
    case EACCES: return HostTarget::MissingFolder;
    case ENOENT: break;
    default: return HostTarget::MissingFile;
    }
    // ENOENT does not tell whether the name or a folder before it is missing, so the parent is
    // asked; a bare name lies in the current directory.
    std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    struct stat parent {};
    bool folderThere = ::stat(folder.c_str(), &parent) == 0 && S_ISDIR(parent.st_mode);
    return folderThere ? HostTarget::MissingFile : HostTarget::MissingFolder;
}

// ELF or "#!"; a file that cannot be read may still be executed, so exec judges it.
bool startsLikeAProgram(const std::filesystem::path& path)
{
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return errno == EACCES;
    char head[4] = {};
    ssize_t count;
    do count = ::read(fd, head, sizeof head);
    while (count < 0 && errno == EINTR);
    ::close(fd);
    // An empty file or a failed read gives an empty view, which matches neither start.
    std::string_view text(head, count > 0 ? std::size_t(count) : 0);
    return text == kElfMagic || text.substr(0, 2) == "#!";
}

} // namespace

HostTarget classifyHostTarget(const std::filesystem::path& path)
{
    if (path.empty()) return HostTarget::MissingFile;
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return missingTarget(path, errno);
    if (!S_ISREG(info.st_mode) || ::access(path.c_str(), X_OK) != 0) return HostTarget::NotAProgram;
    return startsLikeAProgram(path) ? HostTarget::Program : HostTarget::NotAProgram;
}

unsigned winExecCodeOf(HostTarget target)
{
    switch (target) {
    case HostTarget::MissingFile: return 2;
    case HostTarget::MissingFolder: return 3;
    case HostTarget::NotAProgram: return 11;
    case HostTarget::Program: break;
    }
    // Reached only with Program, which callers must not pass.
    assert(!"a program has no error code");
    return 0;
}

} // namespace plat
