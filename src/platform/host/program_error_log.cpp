#include "program_error_log.h"
#include "program_error_output.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plat {

namespace {

// One log at a time: the session's. Programs are started on the machine's task threads while
// the command holds the log.
std::atomic<int> openLog{-1};

} // namespace

int programErrorOutput()
{
    return openLog.load();
}

std::unique_ptr<ProgramErrorLog> ProgramErrorLog::open(const std::filesystem::path& file,
                                                       std::string& problem)
{
    // Appended to by every program at once, so that none writes over another's lines.
    int descriptor =
        ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0644);
    const bool written = descriptor >= 0;
    if (!written) {
        problem = "cannot write the programs' log " + file.string() + " (" + std::strerror(errno) +
                  "): their error output is dropped";
        descriptor = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    }
    std::unique_ptr<ProgramErrorLog> log(new ProgramErrorLog(file, descriptor, written));
    openLog.store(descriptor);
    return log;
}

ProgramErrorLog::ProgramErrorLog(std::filesystem::path file, int descriptor, bool written)
    : file_(std::move(file)), descriptor_(descriptor), written_(written)
{
}

ProgramErrorLog::~ProgramErrorLog()
{
    int mine = descriptor_;
    openLog.compare_exchange_strong(mine, -1);
    if (descriptor_ >= 0) ::close(descriptor_);
}

bool ProgramErrorLog::holdsAnything() const
{
    struct stat status {};
    return written_ && ::fstat(descriptor_, &status) == 0 && status.st_size > 0;
}

} // namespace plat
