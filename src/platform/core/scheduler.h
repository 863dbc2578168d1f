// The scheduler: one system lock, handed from task to task only where Win16 yields.
//
// Exactly one thread runs at a time: the operator's, or one task's. A task gives the lock up in
// block(), when it has nothing to do; the next task that can go on is chosen in a fixed order
// (the order of creation), and when none can, the operator gets the lock back. So programs never
// need a lock of their own, and the same script always gives the same run.
#pragma once

#include "task.h"

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace plat {

class Scheduler {
  public:
    struct Hooks {
        std::function<bool(const Task&)> hasQueuedWork; // posted, quit, paint or timer work
        std::function<void()> onHandOver;               // the lock is about to be given up
        std::function<void(Task&, int exitCode)> onTaskEnd;
    };

    explicit Scheduler(Hooks hooks);
    ~Scheduler();

    // The operator's side. The thread that constructs the scheduler is the operator's and holds
    // the lock whenever it runs.
    void runUntilIdle();
    bool anyRunnable() const;
    void killAll(); // every task ends at its next yield point; returns when all have

    // Creating a task: its thread starts, and waits for its turn.
    Task& spawn(std::unique_ptr<Task> task, std::size_t stackBytes);

    // The task's side: gives up the lock until the task can go on. Throws TaskKilled when the
    // machine ends the task.
    void block(Task& task, TaskWait wait);

    const std::vector<std::unique_ptr<Task>>& tasks() const { return tasks_; }
    int nextSerial() { return ++serial_; }

  private:
    bool runnable(const Task& task) const;
    Task* pickRunnable() const;
    void handOver();
    void taskBody(Task& task);
    void reapEnded();

    Hooks hooks_;
    std::mutex mutex_;
    std::unique_lock<std::mutex> operatorLock_;
    std::condition_variable operatorWake_;
    Task* running_ = nullptr; // null: the operator
    std::vector<std::unique_ptr<Task>> tasks_;
    int serial_ = 0;
};

} // namespace plat
