// A task: one running instance of a program, with its message queue and what it waits for.
#pragma once

#include "host_identity.h"
#include "task_thread.h"

#include <windows.h>

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace plat {

struct Module;

struct Message {
    HWND hwnd = 0;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
};

// A message sent to a window of another task, or by the system (sender null), waiting for its
// result. Shared, because either side may end while the other still holds it.
struct SentMessage {
    Message message;
    struct Task* sender = nullptr;
    LRESULT result = 0;
    bool done = false;
};
using SentMessagePtr = std::shared_ptr<SentMessage>;

// Where a task gave up the system lock, and so what lets it go on.
enum class TaskWait {
    Start,   // created, not yet run
    Running, // holds the lock
    Message, // in GetMessage (or a modal loop) with nothing to do
    Reply,   // in SendMessage, for a window of another task
    Exec,    // in WinExec, until the new task first yields
};

// Thrown at a task's yield point when the machine ends it (the session ended); caught at the
// bottom of the task's thread. Programs never see it.
struct TaskKilled {};

struct Task {
    int serial = 0; // the serving order
    HINSTANCE instance = 0;
    HINSTANCE prevInstance = 0;
    Module* module = nullptr;
    TASKMAIN entry = nullptr;
    std::string commandLine;
    int cmdShow = 0;
    std::string startedIn;
    // The task's own current drive and directory: the one it started in until it changes it.
    std::string currentDirectory;

    std::deque<Message> posted;
    std::deque<SentMessagePtr> incoming;
    std::vector<SentMessagePtr> handling; // sent messages whose window procedure is running
    bool quitPosted = false;
    int quitCode = 0;

    TaskWait wait = TaskWait::Start;
    HWND filterWindow = 0;
    UINT filterFirst = 0;
    UINT filterLast = 0;
    SentMessagePtr awaitedReply;
    Task* awaitedChild = nullptr;

    bool firstYielded = false;
    bool killRequested = false;
    bool unwinding = false;
    bool ended = false;
    int exitCode = 0;
    std::vector<HINSTANCE> libraries;

    HostProcessId hostProcess; // a task that stands for a host process
    bool hostOutside = false;  // that process was started outside the machine
    // The process the machine started ended while windows of its connection stood (a child it
    // forked holds them): the task lives on with them, and its number is no longer its own.
    bool hostProcessGone = false;
    bool hostBoundTold = false;  // an outside client was told it shows too many windows
    bool hostCloseAsked = false; // its program was asked to close (Close, End Task, the end)
    // Its process's arguments as a command tail, read once: like the tail in a program segment
    // prefix, they are what the program was started with.
    std::optional<std::string> hostCommandTail;
    // Whether its process is a terminal emulator, whose folder is its foreground program's:
    // asked at the first read of its folder, when its shell has long started.
    bool hostIsTerminal = true;
    bool hostWindowSeen = false; // its first top-level window came, and took the show command
    // The DESKTOP_STARTUP_ID its process was started with; a window whose _NET_STARTUP_ID names
    // it belongs to this task, whichever process shows it.
    std::string hostStartupId;
    uint64_t startedAt = 0; // the machine's clock when it was started
    // Its process ended without a window while it was started hidden: the task waits for a
    // window that another process shows for it (mayGetHandedOverWindow in host_tasks.cpp).
    bool hostHandedOver = false;

    Turn turn; // given when the task is to run
    std::unique_ptr<TaskThread> thread;
};

// The task whose thread this is; null on the operator's thread.
Task* currentTask();
void setCurrentTask(Task* task);

} // namespace plat
