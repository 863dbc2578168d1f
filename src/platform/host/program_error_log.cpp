/*
 * Collects the error output of host programs in one file of bounded size. ProgramErrorLog::open
 * makes a pipe, starts a thread that copies from it into the file, and publishes the writing end
 * through openLog, where programErrorOutput finds it. Bytes past the bound are still read but only
 * counted, so a writer is not held up by a full log. The destructor withdraws the descriptor, lets
 * the copy run out, joins the thread and only then notes the dropped count in the file.
 */
#include "program_error_log.h"
#include "program_error_output.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace plat {

namespace {

// One log at a time: the session's. Programs are started on the machine's task threads while
// the command holds the log.
std::atomic<int> openLog{-1};

void closeIfOpen(int& fd)
{
    if (fd >= 0) ::close(fd);
    fd = -1;
}

bool writeAll(int fd, const char* bytes, std::size_t count)
{
    // A write may take only part of the bytes, so the rest is offered again; on failure some may
    // already be in the file.
    while (count > 0) {
        const ssize_t written = ::write(fd, bytes, count);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes += written;
        count -= std::size_t(written);
    }
    return true;
}

} // namespace

int programErrorOutput()
{
    return openLog.load();
}

std::unique_ptr<ProgramErrorLog> ProgramErrorLog::open(const std::filesystem::path& file,
                                                       std::string& problem, std::size_t bound)
{
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0)
        problem = "cannot write the programs' log " + file.string() + " (" + std::strerror(errno) +
                  "): their error output is dropped";
    // With no file (descriptor -1) the pipe is still set up and emptied, and take counts
    // everything as dropped.
    std::unique_ptr<ProgramErrorLog> log(new ProgramErrorLog(file, descriptor, bound));
    if (!log->startCopying()) {
        // Without a pipe the programs' output goes nowhere rather than unbounded into the file.
        problem = "cannot bound the programs' log " + file.string() + " (" + std::strerror(errno) +
                  "): their error output is dropped";
        log->programsEnd_ = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    }
    openLog.store(log->programsEnd_);
    return log;
}

ProgramErrorLog::ProgramErrorLog(std::filesystem::path file, int descriptor, std::size_t bound)
    : file_(std::move(file)), descriptor_(descriptor), bound_(bound)
{
}

bool ProgramErrorLog::startCopying()
{
    int programs[2];
    int stop[2];
    if (::pipe2(programs, O_CLOEXEC) != 0) return false;
    if (::pipe2(stop, O_CLOEXEC) != 0) {
        ::close(programs[0]);
        ::close(programs[1]);
        return false;
    }
    logEnd_ = programs[0];
    programsEnd_ = programs[1];
    stopRead_ = stop[0];
    stopWrite_ = stop[1];
    // Started last, because copy reads logEnd_ and stopRead_ at once.
    copier_ = std::thread([this] { copy(); });
    return true;
}

void ProgramErrorLog::take(const char* bytes, std::size_t count)
{
    const uint64_t kept = kept_.load();
    // With bound 100, 90 kept and 30 arriving, room is 10: 10 are written and 20 dropped. The
    // comparison keeps the unsigned subtraction from wrapping.
    const std::size_t room = kept < bound_ ? std::size_t(bound_ - kept) : 0;
    const std::size_t keep = descriptor_ >= 0 ? std::min(room, count) : 0;
    if (keep > 0 && writeAll(descriptor_, bytes, keep)) kept_ += keep;
    dropped_ += count - keep;
}

void ProgramErrorLog::copy()
{
    char buffer[65536];
    // Once stopped, what stands in the pipe is still taken, but a program that writes without
    // end cannot hold the end of the session: a few more reads, and the copy ends.
    int readsLeftAfterStop = 16;
    for (;;) {
        pollfd ready[] = {{logEnd_, POLLIN, 0}, {stopRead_, POLLIN, 0}};
        if (::poll(ready, 2, -1) < 0 && errno != EINTR) return;
        const bool stopping = ready[1].revents != 0;
        // The stop byte is never read, so each later poll reports it again and counts down: at
        // most 16 reads of 65536 bytes, 1 MiB, follow a stop.
        if (stopping && readsLeftAfterStop-- == 0) return;
        if (ready[0].revents & (POLLIN | POLLHUP)) {
            // Set before the read empties the pipe, so that settle cannot take bytes still in the
            // buffer for written ones.
            copying_ = true;
            const ssize_t got = ::read(logEnd_, buffer, sizeof buffer);
            if (got > 0) take(buffer, std::size_t(got));
            copying_ = false;
            if (got == 0) return; // every program that could write has gone
            if (got > 0) continue;
        }
        if (stopping) return;
    }
}

void ProgramErrorLog::settle() const
{
    if (logEnd_ < 0) return;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    int waiting = 0;
    while ((::ioctl(logEnd_, FIONREAD, &waiting) == 0 && waiting > 0) || copying_) {
        // A program that keeps writing would never leave the pipe empty, so the wait ends after a
        // second.
        if (std::chrono::steady_clock::now() >= deadline) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

ProgramErrorLog::~ProgramErrorLog()
{
    int mine = programsEnd_;
    // Clears openLog only if it still holds this log's descriptor, and before that descriptor is
    // closed.
    openLog.compare_exchange_strong(mine, -1);
    closeIfOpen(programsEnd_);
    if (copier_.joinable()) {
        settle();
        const char stop = 0;
        (void)!::write(stopWrite_, &stop, 1);
        copier_.join();
    }
    if (descriptor_ >= 0 && dropped_ > 0) {
        const std::string told = "\n[the programs wrote " + std::to_string(dropped_.load()) +
                                 " bytes more, past the first " + std::to_string(bound_) +
                                 " that this log keeps]\n";
        writeAll(descriptor_, told.data(), told.size());
    }
    for (int* fd : {&logEnd_, &stopRead_, &stopWrite_, &descriptor_}) closeIfOpen(*fd);
}

bool ProgramErrorLog::holdsAnything() const
{
    settle();
    return kept_ > 0;
}

} // namespace plat
