/*
 * Carries messages between tasks and window procedures. A send runs the procedure directly when no
 * other task is involved; otherwise it travels as a shared SentMessage through the owning task's
 * incoming and handling lists until handleIncomingSends stores the result and marks it done.
 * Posted messages stay with the task until getMessage takes them, and dispatchMessage passes them
 * on to a timer or window procedure. Queuing a message also marks the receiving task as able to
 * run, so that a blocked task looks again.
 */
#include "messaging.h"

#include "kernel_state.h"
#include "user_state.h"

#include <algorithm>

namespace plat {

namespace {

// A range of 0 to 0 lets every message number through, but the window filter still applies. With
// first 0x100 and last 0x108, 0x108 matches and 0x109 does not, as both ends are inclusive.
bool matchesFilter(const Message& message, HWND filter, UINT first, UINT last)
{
    if (filter && message.hwnd != filter) return false;
    if (first == 0 && last == 0) return true;
    return message.message >= first && message.message <= last;
}

// A window of this task that waits to be painted.
HWND paintPending(const Task& task, HWND filter)
{
    UserState& m = userState();
    for (HWND hwnd : m.desktop.unpainted()) {
        const Window* window = m.desktop.find(hwnd);
        if (window && window->task == &task && window->visible && (!filter || filter == hwnd))
            return hwnd;
    }
    return 0;
}

void fill(MSG* msg, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    msg->hwnd = hwnd;
    msg->message = message;
    msg->wParam = wParam;
    msg->lParam = lParam;
    msg->time = DWORD(kernelState().clock);
    msg->pt = POINT{0, 0};
}

// The sender, if a task, may go on.
void answered(SentMessage& sent)
{
    sent.done = true;
    if (sent.sender) kernelState().scheduler->markMayRun(*sent.sender);
}

} // namespace

LRESULT callWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    Window* window = userState().desktop.find(hwnd);
    if (!window || !window->proc) return 0;
    return window->proc(hwnd, message, wParam, lParam);
}

LRESULT sendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    UserState& m = userState();
    KernelState& kernel = kernelState();
    Window* window = m.desktop.find(hwnd);
    Task* sender = currentTask();
    if (!window) return 0;
    // With no running task, a window of the sender itself or a window without a task, there is
    // nobody to wait for, so the procedure runs on the caller's stack.
    if (!sender || window->task == sender || !window->task)
        return callWindowProc(hwnd, message, wParam, lParam);

    auto sent = std::make_shared<SentMessage>();
    sent->message = {hwnd, message, wParam, lParam};
    sent->sender = sender;
    window->task->incoming.push_back(sent);
    kernel.scheduler->markMayRun(*window->task);
    sender->awaitedReply = sent;
    while (!sent->done) {
        // Serving our own incoming sends keeps two tasks that send to each other from waiting for
        // ever. The procedures run here may block in turn, and our reply can arrive meanwhile,
        // hence the second look at done before blocking.
        handleIncomingSends(*sender);
        if (sent->done) break;
        // A nested sendMessage made while serving clears awaitedReply when it returns, so it is
        // set again before each block.
        sender->awaitedReply = sent;
        kernel.scheduler->block(*sender, TaskWait::Reply);
    }
    sender->awaitedReply.reset();
    return sent->result;
}

// Does not wait: the caller keeps the shared record and can watch done. Without a window or a task
// to answer, the record comes back already done.
SentMessagePtr sendFromSystem(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto sent = std::make_shared<SentMessage>();
    sent->message = {hwnd, message, wParam, lParam};
    Window* window = userState().desktop.find(hwnd);
    if (!window || !window->task) {
        sent->done = true;
        return sent;
    }
    window->task->incoming.push_back(sent);
    kernelState().scheduler->markMayRun(*window->task);
    return sent;
}

void handleIncomingSends(Task& task)
{
    while (!task.incoming.empty()) {
        SentMessagePtr sent = task.incoming.front();
        // Taken off the queue before the call, because the procedure may send or fetch messages
        // and so re-enter this function, which must not handle the same message twice. The
        // handling list lets abandonSends still find it if the task ends inside the procedure.
        task.incoming.pop_front();
        task.handling.push_back(sent);
        LRESULT result = callWindowProc(sent->message.hwnd, sent->message.message,
                                        sent->message.wParam, sent->message.lParam);
        std::erase(task.handling, sent);
        // The result is stored before the sender is released, since the sender returns it as soon
        // as it sees done.
        sent->result = result;
        answered(*sent);
    }
}

void abandonSends(Task& task)
{
    for (auto& sent : task.incoming) answered(*sent);
    for (auto& sent : task.handling) answered(*sent);
    task.incoming.clear();
    task.handling.clear();
}

bool postMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    UserState& m = userState();
    KernelState& kernel = kernelState();
    Task* task = currentTask();
    if (hwnd) {
        Window* window = m.desktop.find(hwnd);
        if (!window || !window->task) return false;
        task = window->task;
    }
    if (!task) return false;
    task->posted.push_back({hwnd, message, wParam, lParam});
    kernel.scheduler->markMayRun(*task);
    return true;
}

// Tests with the filter that getMessage stored before blocking, so a posted message outside that
// filter does not count as work.
bool hasQueuedWork(const Task& task)
{
    for (const Message& message : task.posted)
        if (matchesFilter(message, task.filterWindow, task.filterFirst, task.filterLast))
            return true;
    if (task.quitPosted) return true;
    if (paintPending(task, task.filterWindow)) return true;
    return userState().timers.pendingFor(&task, task.filterWindow) != nullptr;
}

bool getMessage(Task& task, MSG* msg, HWND filter, UINT first, UINT last)
{
    UserState& m = userState();
    KernelState& kernel = kernelState();
    for (;;) {
        handleIncomingSends(task);
        auto found = std::find_if(task.posted.begin(), task.posted.end(), [&](const Message& x) {
            return matchesFilter(x, filter, first, last);
        });
        if (found != task.posted.end()) {
            // Copied first, as the erase destroys the queue's element. Messages that do not match
            // stay queued in their order.
            Message message = *found;
            task.posted.erase(found);
            fill(msg, message.hwnd, message.message, message.wParam, message.lParam);
            return message.message != WM_QUIT;
        }
        // Quit is reported only once no posted message matches, and clearing the flag makes it
        // come once.
        if (task.quitPosted) {
            task.quitPosted = false;
            fill(msg, 0, WM_QUIT, WPARAM(task.quitCode), 0);
            return false;
        }
        if (HWND hwnd = paintPending(task, filter)) {
            // Delivered once per invalidation, so that a procedure that never validates its
            // window does not keep the task busy for ever.
            m.desktop.validate(hwnd);
            fill(msg, hwnd, WM_PAINT, 0, 0);
            return true;
        }
        if (Timer* timer = m.timers.pendingFor(&task, filter)) {
            timer->pending = false;
            fill(msg, timer->hwnd, WM_TIMER, WPARAM(timer->id), 0);
            return true;
        }
        task.filterWindow = filter;
        task.filterFirst = first;
        task.filterLast = last;
        kernel.scheduler->block(task, TaskWait::Message);
        task.filterWindow = 0;
        task.filterFirst = task.filterLast = 0;
    }
}

void dispatchMessage(const MSG& msg)
{
    UserState& m = userState();
    KernelState& kernel = kernelState();
    if (msg.message == WM_TIMER) {
        // The timer is looked up again because it may have been killed since its tick was fetched;
        // the message then goes to the window, if it names one.
        Timer* timer = m.timers.find(msg.hwnd, msg.wParam);
        if (timer && timer->proc) {
            timer->proc(msg.hwnd, WM_TIMER, msg.wParam, DWORD(kernel.clock));
            return;
        }
    }
    if (msg.hwnd) callWindowProc(msg.hwnd, msg.message, msg.wParam, msg.lParam);
}

} // namespace plat
