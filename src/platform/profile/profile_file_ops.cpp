/*
 * Keeps one process-wide table of file operations, filled with the system calls at first use, and
 * lets it be exchanged or wrapped. ScopedFileOps swaps the contents of the table that fileOps()
 * hands out and later puts them back. FaultInjector builds a table whose functions pass through
 * State::admit() before reaching the operations underneath; it takes effect once installed, for
 * instance by a ScopedFileOps. Nothing here locks, so a swap must not overlap file work on another
 * thread.
 */
#include "profile_file_ops.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace plat::profile {

namespace {

// Being local to the function, the table is built at the first call, so static initialisers
// elsewhere can already use it.
FileOps& currentOps()
{
    static FileOps ops = systemFileOps();
    return ops;
}

} // namespace

FileOps systemFileOps()
{
    // The fields are filled by position. fsync and close have the same signature, so exchanging
    // those two would still compile.
    return FileOps{
        [](const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); },
        [](int fd, void* data, std::size_t size) { return ::read(fd, data, size); },
        [](int fd, const void* data, std::size_t size) { return ::write(fd, data, size); },
        [](int fd) { return ::fsync(fd); },
        [](int fd) { return ::close(fd); },
        [](const char* from, const char* to) { return std::rename(from, to); },
        [](const char* path) { return ::unlink(path); },
    };
}

// The reference stays valid, but a swap changes the functions behind it even for a caller already
// holding it.
const FileOps& fileOps()
{
    return currentOps();
}

ScopedFileOps::ScopedFileOps(FileOps ops) : previous_(std::move(currentOps()))
{
    currentOps() = std::move(ops);
}

// Nested scopes must end in reverse order, as locals do, or the wrong table is put back.
ScopedFileOps::~ScopedFileOps()
{
    currentOps() = std::move(previous_);
}

struct FaultInjector::State {
    FileOps under;
    int steps = 0;
    int failStep = 0;
    int failStepError = 0;
    std::string failOperation;
    int failOperationError = 0;
    std::size_t writeLimit = 0;
    std::function<void(int, std::string_view)> hook;

    // Numbers the call; false (with errno set) when the plan makes it fail.
    bool admit(std::string_view operation)
    {
        ++steps;
        // The hook sees the number already raised, and also runs for calls that are about to fail.
        if (hook) hook(steps, operation);
        int error = 0;
        // The step plan goes first: if step 3 is a write and both plans match, failStepError is
        // used.
        if (steps == failStep)
            error = failStepError;
        else if (operation == failOperation)
            error = failOperationError;
        if (error == 0) return true;
        errno = error;
        return false;
    }
};

FaultInjector::FaultInjector(FileOps under) : state_(std::make_shared<State>())
{
    state_->under = std::move(under);
}

// Steps count from the first call made through the injector, not from here; a second plan replaces
// the first.
void FaultInjector::failAt(int step, int error)
{
    state_->failStep = step;
    state_->failStepError = error;
}

void FaultInjector::failEvery(std::string operation, int error)
{
    state_->failOperation = std::move(operation);
    state_->failOperationError = error;
}

void FaultInjector::limitWrites(std::size_t bytes)
{
    state_->writeLimit = bytes;
}

void FaultInjector::beforeEach(std::function<void(int, std::string_view)> hook)
{
    state_->hook = std::move(hook);
}

int FaultInjector::steps() const
{
    return state_->steps;
}

FileOps FaultInjector::ops()
{
    // Each function shares ownership of the state, so the table may outlive the injector.
    std::shared_ptr<State> s = state_;
    return FileOps{
        [s](const char* path, int flags, mode_t mode) {
            return s->admit("open") ? s->under.open(path, flags, mode) : -1;
        },
        [s](int fd, void* data, std::size_t size) -> ssize_t {
            return s->admit("read") ? s->under.read(fd, data, size) : -1;
        },
        [s](int fd, const void* data, std::size_t size) -> ssize_t {
            // With a limit of 4, a caller that loops like writeAll() puts down 10 bytes as 4, 4
            // and 2, each a numbered step. Zero means no limit.
            if (s->writeLimit != 0 && size > s->writeLimit) size = s->writeLimit;
            return s->admit("write") ? s->under.write(fd, data, size) : -1;
        },
        [s](int fd) { return s->admit("fsync") ? s->under.fsync(fd) : -1; },
        // A close that fails has still released the descriptor, as on Linux.
        [s](int fd) {
            if (s->admit("close")) return s->under.close(fd);
            // The real close may change errno, so the planned error is put back after it.
            int error = errno;
            s->under.close(fd);
            errno = error;
            return -1;
        },
        [s](const char* from, const char* to) {
            return s->admit("rename") ? s->under.rename(from, to) : -1;
        },
        [s](const char* path) { return s->admit("unlink") ? s->under.unlink(path) : -1; },
    };
}

} // namespace plat::profile
