/*
 * Gives each task a thread of its own but lets one go on at a time, with running_ saying whose
 * turn it is. runUntilIdle() gives the first turn and sleeps; a task that blocks or ends names its
 * successor in handOver(), and the operator wakes only when no task can go on. Killing takes the
 * same path: killAll() marks the tasks, and block() throws in each at its turn.
 */
#include "scheduler.h"

#include <algorithm>
#include <cstdio>

namespace plat {

namespace {
thread_local Task* runningTask = nullptr;
}

Task* currentTask()
{
    return runningTask;
}
void setCurrentTask(Task* task)
{
    runningTask = task;
}

Scheduler::Scheduler(Hooks hooks) : hooks_(std::move(hooks)), operatorLock_(mutex_) {}

Scheduler::~Scheduler()
{
    killAll();
    reapEnded();
}

bool Scheduler::runnable(const Task& task) const
{
    if (task.ended)
        return false;
    // A killed task can go on whatever it waits for, so that block() gets to throw in it.
    if (task.killRequested)
        return task.wait != TaskWait::Running;
    switch (task.wait) {
    case TaskWait::Start: return true;
    case TaskWait::Running: return false;
    case TaskWait::Message: return !task.incoming.empty() || hooks_.hasQueuedWork(task);
    // Incoming messages count too, or two tasks that send to each other would both wait forever.
    case TaskWait::Reply: return task.awaitedReply->done || !task.incoming.empty();
    case TaskWait::Exec: return task.awaitedChild->firstYielded || task.awaitedChild->ended;
    }
    return false;
}

Task* Scheduler::pickRunnable() const
{
    for (const auto& task : tasks_)
        if (runnable(*task))
            return task.get();
    return nullptr;
}

bool Scheduler::anyRunnable() const
{
    return pickRunnable() != nullptr;
}

void Scheduler::handOver()
{
    if (hooks_.onHandOver)
        hooks_.onHandOver();
    Task* next = pickRunnable();
    running_ = next;
    if (next)
        next->wake.notify_one();
    else
        operatorWake_.notify_one();
}

void Scheduler::runUntilIdle()
{
    while (Task* next = pickRunnable()) {
        running_ = next;
        next->wake.notify_one();
        operatorWake_.wait(operatorLock_, [this] { return running_ == nullptr; });
    }
    reapEnded();
}

Task& Scheduler::spawn(std::unique_ptr<Task> task, std::size_t stackBytes)
{
    Task& spawned = *task;
    tasks_.push_back(std::move(task));
    // The spawner holds the mutex, so the new thread stops at its first lock and cannot outrun
    // this assignment.
    spawned.thread =
        std::make_unique<TaskThread>(stackBytes, [this, &spawned] { taskBody(spawned); });
    return spawned;
}

void Scheduler::block(Task& task, TaskWait wait)
{
    task.wait = wait;
    if (!runnable(task)) {
        task.firstYielded = true;
        handOver();
        // The predicate also covers a turn given before the wait began, as when handOver() picks
        // this same task.
        task.wake.wait(*task.lock, [this, &task] { return running_ == &task; });
    }
    task.wait = TaskWait::Running;
    if (task.killRequested && !task.unwinding) {
        // Destructors may block again while the stack unwinds; a second throw there would end the
        // process.
        task.unwinding = true;
        throw TaskKilled{};
    }
}

void Scheduler::taskBody(Task& task)
{
    std::unique_lock<std::mutex> lock(mutex_);
    task.lock = &lock;
    task.wake.wait(lock, [this, &task] { return running_ == &task; });
    task.wait = TaskWait::Running;
    setCurrentTask(&task);
    int exitCode = 0;
    if (!task.killRequested) {
        try {
            exitCode =
                task.entry(task.instance, task.prevInstance, task.commandLine.data(), task.cmdShow);
        } catch (const TaskKilled&) {
            exitCode = 0;
        }
    }
    hooks_.onTaskEnd(task, exitCode);
    task.ended = true;
    task.firstYielded = true;
    setCurrentTask(nullptr);
    handOver();
    task.lock = nullptr;
}

void Scheduler::killAll()
{
    for (auto& task : tasks_)
        task->killRequested = true;
    runUntilIdle();
}

void Scheduler::reapEnded()
{
    // Joining with the mutex held cannot deadlock: the operator got it back only after the ended
    // thread had let go of it.
    for (auto& task : tasks_)
        if (task->ended)
            task->thread->join();
    std::erase_if(tasks_, [](const std::unique_ptr<Task>& task) { return task->ended; });
}

} // namespace plat
