// The scheduler: one system lock, handed from task to task only where Win16 yields.
//
// Exactly one thread runs at a time: the operator's, or one task's. A task gives the lock up in
// block(), when it has nothing to do; the next task that can go on is chosen in a fixed order
// (the order of creation), and when none can, the operator gets the lock back. So programs never
// need a lock of their own, and the same script always gives the same run.
//
// The lock is a turn: the thread that gives it up names the next one and wakes it directly, and
// every thread of the machine runs on one CPU, so that a hand-over is a switch on that CPU rather
// than the wake-up of another one. The scheduler looks only at the tasks that something has
// happened to since they last could not go on (markMayRun), so a hand-over costs the same among
// three tasks as among three hundred.
#pragma once

#include "task.h"

#include <functional>
#include <memory>
#include <set>
#include <vector>

namespace plat {

class Scheduler {
  public:
    struct Hooks {
        std::function<bool(const Task&)> hasQueuedWork; // posted, quit, paint or timer work
        std::function<void()> onHandOver;               // the lock is about to be given up
        // No task can go on: work that the operator would start next (the next window of an end
        // of session) may be started from here. True when it made a task able to go on.
        std::function<bool()> onIdle;
        std::function<void(Task&, int exitCode)> onTaskEnd;
    };

    explicit Scheduler(Hooks hooks);
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // The operator's side. The thread that constructs the scheduler is the operator's and holds
    // the lock whenever it runs.
    void runUntilIdle();
    void killAll(); // every task ends at its next yield point; returns when all have

    // Creating a task: its thread starts, and waits for its turn.
    Task& spawn(std::unique_ptr<Task> task, std::size_t stackBytes);

    // The task's side: gives up the lock until the task can go on. Throws TaskKilled when the
    // machine ends the task.
    void block(Task& task, TaskWait wait);

    // Something the task may be waiting for has happened: a message sent or posted to it, the
    // answer it waits for, a timer of its own, a window of its own to paint. Every such change is
    // marked, or the task would not be looked at again.
    void markMayRun(Task& task);

    const std::vector<std::unique_ptr<Task>>& tasks() const { return tasks_; }
    int nextSerial() { return ++serial_; }

  private:
    struct BySerial {
        bool operator()(const Task* a, const Task* b) const { return a->serial < b->serial; }
    };

    bool runnable(const Task& task) const;
    Task* pickRunnable();
    Task* scanRunnable() const; // the same answer the long way, to check pickRunnable
    void handOver();
    void markExecWaiters(const Task& child);
    void taskBody(Task& task);
    void reapEnded();

    Hooks hooks_;
    CpuPin pin_;
    Turn operatorTurn_;
    std::vector<std::unique_ptr<Task>> tasks_;
    std::set<Task*, BySerial> mayRun_; // every task that can go on is among these
    int serial_ = 0;
};

} // namespace plat
