// A thread with a stack of a chosen size, joined when it goes out of scope. Tasks need far less
// than the 8 MB that threads get by default, and a desktop of hundreds of tasks must stay small.
#pragma once

#include <cstddef>
#include <functional>
#include <pthread.h>

namespace plat {

class TaskThread {
  public:
    TaskThread() = default;
    TaskThread(std::size_t stackBytes, std::function<void()> body);
    ~TaskThread();
    TaskThread(const TaskThread&) = delete;
    TaskThread& operator=(const TaskThread&) = delete;

    bool started() const { return started_; }
    void join();

  private:
    static void* run(void* self);

    std::function<void()> body_;
    pthread_t thread_{};
    bool started_ = false;
};

} // namespace plat
