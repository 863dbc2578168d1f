// Threads of the machine: a task's thread with a stack of a chosen size, joined when it goes out
// of scope, and the one CPU that all the machine's threads share.
//
// Tasks need far less than the 8 MB that threads get by default, and a desktop of hundreds of
// tasks must stay small. Only one thread of the machine runs at a time, so they lose nothing by
// sharing a CPU, and a hand-over between two threads on one CPU is a plain switch, where waking
// a thread that sleeps on another CPU can cost many times as much.
#pragma once

#include <cstddef>
#include <functional>
#include <pthread.h>
#include <sched.h>
#include <semaphore.h>

namespace plat {

// Keeps the thread that makes it on the CPU it runs on, for as long as it lives, and gives the
// thread its former CPUs back at the end. Without a CPU to keep to, nothing is pinned.
class CpuPin {
  public:
    CpuPin();
    ~CpuPin();
    CpuPin(const CpuPin&) = delete;
    CpuPin& operator=(const CpuPin&) = delete;

    const cpu_set_t* cpus() const { return pinned_ ? &cpu_ : nullptr; } // for new threads

  private:
    cpu_set_t previous_;
    cpu_set_t cpu_;
    bool pinned_ = false;
};

// One thread's turn to run: given by another thread, waited for by its own. A thread that
// waits sleeps at once, since the thread it waits for needs the CPU they share.
class Turn {
  public:
    Turn() { sem_init(&semaphore_, 0, 0); }
    ~Turn() { sem_destroy(&semaphore_); }
    Turn(const Turn&) = delete;
    Turn& operator=(const Turn&) = delete;

    void give() { sem_post(&semaphore_); }
    void await();

  private:
    sem_t semaphore_;
};

// Every thread gets the thread-local data of every program built into the machine (Dorvalet's
// window tables, Program Manager's groups...), and the C library zero-fills it when the thread
// starts, which makes all of it resident: some 170 KB for each of hundreds of tasks, of which a
// task uses only its own program's part. A new task's thread gives those zero pages back before
// anything uses them; they come back, zero, only where its program touches them.
void releaseZeroTls();

class TaskThread {
  public:
    TaskThread() = default;
    TaskThread(std::size_t stackBytes, const CpuPin& pin, std::function<void()> body);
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
