/*
 * Starts a POSIX thread with a given stack size, runs the stored callable on it and joins it at
 * most once.
 */
#include "task_thread.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace plat {

TaskThread::TaskThread(std::size_t stackBytes, std::function<void()> body) : body_(std::move(body))
{
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, stackBytes);
    // The thread reads body_ through this, so the object must stay in place until the join.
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
    // Joining a pthread twice is undefined, so the destructor does nothing after an explicit
    // join().
    if (!started_)
        return;
    pthread_join(thread_, nullptr);
    started_ = false;
}

void* TaskThread::run(void* self)
{
    static_cast<TaskThread*>(self)->body_();
    return nullptr;
}

} // namespace plat
