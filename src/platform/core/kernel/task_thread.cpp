#include "task_thread.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace plat {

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
    static_cast<TaskThread*>(self)->body_();
    return nullptr;
}

} // namespace plat
