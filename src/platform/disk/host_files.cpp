#include "host_files.h"

#include <cerrno>
#include <fcntl.h>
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

DiskError writeHostFile(const std::filesystem::path& path, std::string_view contents)
{
    int fd = -1;
    DiskError error = openRegular(path, O_WRONLY | O_CREAT | O_TRUNC, false, fd);
    Descriptor file(fd);
    if (error != DiskError::None) return error;
    while (!contents.empty()) {
        ssize_t count = ::write(file.get(), contents.data(), contents.size());
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return errorOfErrno(errno);
        contents.remove_prefix(std::size_t(count));
    }
    return file.close() ? DiskError::None : errorOfErrno(errno);
}

} // namespace plat
