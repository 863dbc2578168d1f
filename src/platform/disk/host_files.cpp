#include "host_files.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace plat {

namespace {

// O_NOFOLLOW meets a symbolic link with ELOOP: that link is refused, it is no loop.
DiskError errorOfErrno(int number, bool followLink = false)
{
    if (number == ELOOP) return followLink ? DiskError::LinkLoop : DiskError::AccessDenied;
    switch (number) {
    case EACCES:
    case EPERM:
    case EISDIR: return DiskError::AccessDenied;
    case ENOENT: return DiskError::FileNotFound;
    case ENOTDIR: return DiskError::PathNotFound;
    default: return DiskError::IoError;
    }
}

// An open host file descriptor, closed when it goes.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Closes now, so that an error of the close can be reported.
    bool close()
    {
        int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

  private:
    int fd_;
};

// O_NONBLOCK keeps a FIFO put in the file's place from holding the machine up.
constexpr int kOpenFlags = O_NONBLOCK | O_CLOEXEC;

DiskError openRegular(const std::filesystem::path& path, int flags, bool followLink, int& fd)
{
    fd = ::open(path.c_str(), flags | kOpenFlags | (followLink ? 0 : O_NOFOLLOW), 0666);
    if (fd < 0) return errorOfErrno(errno, followLink);
    struct stat info {};
    if (::fstat(fd, &info) != 0) return errorOfErrno(errno);
    return S_ISREG(info.st_mode) ? DiskError::None : DiskError::AccessDenied;
}

std::filesystem::path temporaryBeside(const std::filesystem::path& path)
{
    static std::atomic<unsigned> counter{0};
    std::filesystem::path temporary = path;
    temporary += ".new-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    return temporary;
}

// A new file gets the modes the umask leaves; one that replaces a file keeps that file's modes.
DiskError writeTemporary(const std::filesystem::path& temporary, std::string_view contents,
                         std::optional<mode_t> keptMode)
{
    const int fd =
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) return errorOfErrno(errno);
    Descriptor file(fd);
    if (keptMode && ::fchmod(file.get(), *keptMode) != 0) return errorOfErrno(errno);
    while (!contents.empty()) {
        ssize_t count = ::write(file.get(), contents.data(), contents.size());
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return errorOfErrno(errno);
        contents.remove_prefix(std::size_t(count));
    }
    if (::fsync(file.get()) != 0) return errorOfErrno(errno);
    return file.close() ? DiskError::None : errorOfErrno(errno);
}

} // namespace

DiskError readHostFile(const std::filesystem::path& path, std::string& contents, bool followLink)
{
    int fd = -1;
    DiskError error = openRegular(path, O_RDONLY, followLink, fd);
    Descriptor file(fd);
    if (error != DiskError::None) return error;
    std::string read;
    char buffer[8192];
    for (;;) {
        ssize_t count = ::read(file.get(), buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return errorOfErrno(errno);
        if (count == 0) break;
        read.append(buffer, std::size_t(count));
    }
    contents = std::move(read);
    return DiskError::None;
}

HostFileReader::~HostFileReader()
{
    if (fd_ >= 0) ::close(fd_);
}

std::optional<std::size_t> HostFileReader::read(void* buffer, std::size_t count)
{
    for (;;) {
        const ssize_t got = ::read(fd_, buffer, count);
        if (got >= 0) return std::size_t(got);
        if (errno != EINTR) return std::nullopt;
    }
}

DiskError openHostFile(const std::filesystem::path& path, std::unique_ptr<HostFileReader>& reader,
                       bool followLink)
{
    int fd = -1;
    const DiskError error = openRegular(path, O_RDONLY, followLink, fd);
    if (error != DiskError::None) {
        if (fd >= 0) ::close(fd);
        return error;
    }
    // Read as a plain file from now on: a FIFO was refused, so no read can wait.
    reader = std::make_unique<HostFileReader>(fd);
    return DiskError::None;
}

DiskError writeHostFile(const std::filesystem::path& path, std::string_view contents)
{
    // The file is written whole beside its old self and then renamed over it, so that a full
    // disk or a crash leaves the old file or the new one, never a file cut short.
    std::optional<mode_t> mode;
    int fd = -1;
    const DiskError existing = openRegular(path, O_RDONLY, false, fd);
    Descriptor old(fd);
    if (existing == DiskError::None) {
        struct stat info {};
        if (::fstat(old.get(), &info) == 0) mode = info.st_mode & 0777;
        if (::access(path.c_str(), W_OK) != 0) return errorOfErrno(errno);
    } else if (existing != DiskError::FileNotFound) {
        return existing;
    }
    const std::filesystem::path temporary = temporaryBeside(path);
    DiskError error = writeTemporary(temporary, contents, mode);
    if (error == DiskError::None && ::rename(temporary.c_str(), path.c_str()) != 0)
        error = errorOfErrno(errno);
    if (error != DiskError::None) ::unlink(temporary.c_str());
    return error;
}

} // namespace plat
