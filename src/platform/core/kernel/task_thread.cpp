/*
 * Runs each task's body on a pthread with a chosen stack size, on the CPU the machine keeps to,
 * and supplies the semaphore wait by which threads hand over the run. The CpuPin must exist first,
 * since a new thread takes its CPU set from it. A started thread gives back its zero thread-local
 * pages and then calls the stored body. The destructor joins it, so the body must be able to
 * return by then.
 */
#include "task_thread.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>
#include <utility>

namespace plat {
namespace {

// The zero-filled part of the program's thread-local data in the calling thread, found through
// its program header: the first module that dl_iterate_phdr lists is the program itself.
int findZeroTls(dl_phdr_info* info, std::size_t, void* found)
{
    auto* range = static_cast<std::pair<uintptr_t, uintptr_t>*>(found);
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& header = info->dlpi_phdr[i];
        if (header.p_type != PT_TLS || !info->dlpi_tls_data) continue;
        const auto data = reinterpret_cast<uintptr_t>(info->dlpi_tls_data);
        *range = {data + header.p_filesz, data + header.p_memsz};
    }
    // A nonzero result stops dl_iterate_phdr, so the modules after the program are not looked at.
    return 1;
}

} // namespace

void releaseZeroTls()
{
    std::pair<uintptr_t, uintptr_t> range{0, 0};
    dl_iterate_phdr(findZeroTls, &range);
    const auto page = uintptr_t(sysconf(_SC_PAGESIZE));
    // Rounded inwards, as a page shared with other data must stay: with 4096-byte pages, 0x1100 to
    // 0x4200 gives 0x2000 to 0x4000.
    const uintptr_t first = (range.first + page - 1) & ~(page - 1);
    const uintptr_t last = range.second & ~(page - 1);
    if (last > first) madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED);
}

CpuPin::CpuPin()
{
    CPU_ZERO(&previous_);
    CPU_ZERO(&cpu_);
    int cpu = sched_getcpu();
    if (cpu < 0 || pthread_getaffinity_np(pthread_self(), sizeof previous_, &previous_) != 0)
        return;
    CPU_SET(cpu, &cpu_);
    pinned_ = pthread_setaffinity_np(pthread_self(), sizeof cpu_, &cpu_) == 0;
}

CpuPin::~CpuPin()
{
    if (pinned_) pthread_setaffinity_np(pthread_self(), sizeof previous_, &previous_);
}

void Turn::await()
{
    while (sem_wait(&semaphore_) != 0) {
        // Interrupted by a signal: the turn has not come yet.
    }
}

TaskThread::TaskThread(std::size_t stackBytes, const CpuPin& pin, std::function<void()> body)
    : body_(std::move(body))
{
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, stackBytes);
    if (const cpu_set_t* cpus = pin.cpus())
        pthread_attr_setaffinity_np(&attributes, sizeof *cpus, cpus);
    int error = pthread_create(&thread_, &attributes, &TaskThread::run, this);
    pthread_attr_destroy(&attributes);
    if (error != 0) {
        std::fprintf(stderr, "dorvalet: cannot start a task thread: %s\n", std::strerror(error));
        std::abort();
    }
    started_ = true;
}

TaskThread::~TaskThread()
{
    join();
}

void TaskThread::join()
{
    if (!started_) return;
    pthread_join(thread_, nullptr);
    started_ = false;
}

void* TaskThread::run(void* self)
{
    // This must come before the body: dropped pages read as zero again, so values already written
    // there would be lost.
    releaseZeroTls();
    static_cast<TaskThread*>(self)->body_();
    return nullptr;
}

} // namespace plat
