/*
 * Runs tasks cooperatively, each on its own thread, with a turn passed between them so that one
 * runs at a time. runUntilIdle gives the turn to a task and waits; a task that must wait calls
 * block, whose handOver passes the turn straight to the next runnable task, or back to
 * runUntilIdle when there is none. mayRun_ holds the candidates, so an event that lets a waiting
 * task go on must be followed by markMayRun.
 */
#include "scheduler.h"

#include <algorithm>
#include <cassert>

namespace plat {

namespace {
// Each thread has its own copy: taskBody sets it on the task's thread, and a thread that has not
// set it reads null.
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

Scheduler::Scheduler(Hooks hooks) : hooks_(std::move(hooks)) {}

Scheduler::~Scheduler()
{
    killAll();
    reapEnded();
}

bool Scheduler::runnable(const Task& task) const
{
    if (task.ended) return false;
    // A task to be killed may go on from whatever wait it is in, so that block can throw and
    // unwind it.
    if (task.killRequested) return task.wait != TaskWait::Running;
    switch (task.wait) {
    case TaskWait::Start: return true;
    case TaskWait::Running: return false;
    case TaskWait::Message: return !task.incoming.empty() || hooks_.hasQueuedWork(task);
    case TaskWait::Reply: return task.awaitedReply->done || !task.incoming.empty();
    case TaskWait::Exec: return task.awaitedChild->firstYielded || task.awaitedChild->ended;
    }
    return false;
}

// A task that cannot go on leaves the set; whatever lets it go on later marks it again.
Task* Scheduler::pickRunnable()
{
    Task* found = nullptr;
    for (auto it = mayRun_.begin(); it != mayRun_.end();) {
        if (runnable(**it)) {
            found = *it;
            break;
        }
        it = mayRun_.erase(it);
    }
    // The scan takes tasks in the order of tasks_, so mayRun_ must yield them in that order too,
    // besides missing none.
    assert(found == scanRunnable() && "a task can go on that nothing marked");
    return found;
}

Task* Scheduler::scanRunnable() const
{
    for (const auto& task : tasks_)
        if (runnable(*task)) return task.get();
    return nullptr;
}

void Scheduler::markMayRun(Task& task)
{
    if (!task.ended) mayRun_.insert(&task);
}

void Scheduler::markExecWaiters(const Task& child)
{
    for (const auto& task : tasks_)
        if (task->wait == TaskWait::Exec && task->awaitedChild == &child) markMayRun(*task);
}

// The caller gives up its turn: it waits on its own semaphore afterwards, or its thread ends.
void Scheduler::handOver()
{
    if (hooks_.onHandOver) hooks_.onHandOver();
    Task* next = pickRunnable();
    while (!next && hooks_.onIdle && hooks_.onIdle()) next = pickRunnable();
    if (next)
        next->turn.give();
    else
        operatorTurn_.give();
}

void Scheduler::runUntilIdle()
{
    while (Task* next = pickRunnable()) {
        if (hooks_.onHandOver) hooks_.onHandOver();
        next->turn.give();
        operatorTurn_.await();
    }
    reapEnded();
}

Task& Scheduler::spawn(std::unique_ptr<Task> task, std::size_t stackBytes)
{
    Task& spawned = *task;
    tasks_.push_back(std::move(task));
    markMayRun(spawned);
    // The new thread first waits for its turn, so spawn returns before any of the program has run.
    // The thread keeps a reference to the Task, which the unique_ptr holds at a fixed address.
    spawned.thread =
        std::make_unique<TaskThread>(stackBytes, pin_, [this, &spawned] { taskBody(spawned); });
    return spawned;
}

void Scheduler::block(Task& task, TaskWait wait)
{
    task.wait = wait;
    // If what the task waits for is already there, it keeps its turn and does not count as having
    // yielded.
    if (!runnable(task)) {
        if (!task.firstYielded) {
            task.firstYielded = true;
            // The waiting parent must be marked before handOver, which picks the next task from
            // the marked ones.
            markExecWaiters(task);
        }
        handOver();
        task.turn.await();
    }
    task.wait = TaskWait::Running;
    // The flag limits the exception to one per task: a destructor that blocks during the unwinding
    // must not throw again, which would terminate the process.
    if (task.killRequested && !task.unwinding) {
        task.unwinding = true;
        throw TaskKilled{};
    }
}

void Scheduler::taskBody(Task& task)
{
    task.turn.await();
    task.wait = TaskWait::Running;
    setCurrentTask(&task);
    int exitCode = 0;
    // A task killed before its first turn skips its entry point but still goes through onTaskEnd
    // and the steps after it.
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
    // A child that ends without ever blocking releases its parent here.
    markExecWaiters(task);
    setCurrentTask(nullptr);
    handOver();
}

void Scheduler::killAll()
{
    for (auto& task : tasks_) {
        // All tasks are marked first; runUntilIdle then gives them turns to unwind on their own
        // threads.
        task->killRequested = true;
        markMayRun(*task);
    }
    runUntilIdle();
}

void Scheduler::reapEnded()
{
    for (auto& task : tasks_) {
        if (task->ended) {
            // The task sets ended before its last handOver, so its thread may still be finishing;
            // the join waits for that before the Task is destroyed. Its pointer also leaves
            // mayRun_ first, so none is left dangling there.
            task->thread->join();
            mayRun_.erase(task.get());
        }
    }
    std::erase_if(tasks_, [](const std::unique_ptr<Task>& task) { return task->ended; });
}

} // namespace plat
