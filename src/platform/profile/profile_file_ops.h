// The file operations the store makes, behind a table that a test can replace: to make the N-th
// operation fail with a chosen error, to cut writes short, or to stop the process at a given
// step. The store reads and writes WIN.INI only through fileOps().
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace plat::profile {

// Each operation returns as its POSIX namesake does and sets errno on failure.
struct FileOps {
    std::function<int(const char* path, int flags, mode_t mode)> open;
    std::function<ssize_t(int fd, void* data, std::size_t size)> read;
    std::function<ssize_t(int fd, const void* data, std::size_t size)> write;
    std::function<int(int fd)> fsync;
    std::function<int(int fd)> close;
    std::function<int(const char* from, const char* to)> rename;
    std::function<int(const char* path)> unlink;
};

FileOps systemFileOps();
// The operations in use: the system's unless a ScopedFileOps has put others in their place.
const FileOps& fileOps();

// Puts other operations in use for its lifetime, for the whole process.
class ScopedFileOps {
  public:
    explicit ScopedFileOps(FileOps ops);
    ~ScopedFileOps();
    ScopedFileOps(const ScopedFileOps&) = delete;
    ScopedFileOps& operator=(const ScopedFileOps&) = delete;

  private:
    FileOps previous_;
};

// Operations over other ones (the system's by default) that number every call from 1 on and
// follow a plan. Copies of it and the operations it gives share one count and one plan.
class FaultInjector {
  public:
    explicit FaultInjector(FileOps under = systemFileOps());

    // The call numbered step fails with error, without being made.
    void failAt(int step, int error);
    // Every call of the named operation ("open", "read", "write", ...) fails with error.
    void failEvery(std::string operation, int error);
    // No write puts down more than this many bytes, so that a file is written in several steps.
    void limitWrites(std::size_t bytes);
    // Called before each operation is made, with its number and name; may end the process.
    void beforeEach(std::function<void(int step, std::string_view operation)> hook);

    int steps() const;
    FileOps ops();

  private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace plat::profile
