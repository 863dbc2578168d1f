#include "host_tasks.h"

#include "display_connections.h"
#include "host_command.h"
#include "host_ends.h"
#include "host_names.h"
#include "host_target.h"
#include "host_window_style.h"
#include "loader.h"
#include "machine_state.h"
#include "process_facts.h"
#include "process_proof.h"
#include "windowing.h"

#include <unistd.h>

namespace plat {
namespace {

constexpr const char* kHostClass = "HostWindow";
// How long after its start a hidden start's windows are held for its starter (see adopt).
constexpr uint32_t kHiddenStartMs = 60000;
// How long a held window waits for its starter to take it: a starter looks on its timer, a few
// times a second.
constexpr uint32_t kUntakenHoldMs = 1000;
// A host program's dialogs are of USER's class, as a Windows program's dialog boxes are.
constexpr const char* kHostDialogClass = "HostDialog";

LRESULT CALLBACK HostWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    MachineState& m = machine();
    switch (message) {
    case WM_CLOSE:
        // The window goes when its program lets it go.
        if (Window* window = m.desktop.find(hwnd); window && m.hostDisplay)
            requestHostClose(m, *window);
        return 0;
    case WM_QUERYENDSESSION:
        // A host program cannot be asked, so it agrees; the display closes it at the end.
        return TRUE;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

int PASCAL HostTaskMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    MSG msg;
    while (GetMessage(&msg, 0, 0, 0)) DispatchMessage(&msg);
    return int(msg.wParam);
}

// The module of a host program, with the class of its windows; nullptr when no handle is free.
Module* hostModule(const std::string& path)
{
    MachineState& m = machine();
    Module* module = m.modules.load(path, nullptr, false, false);
    if (!module) return nullptr;
    if (const WindowClass* found = m.modules.findClass(kHostClass, module);
        !found || found->module != module) {
        WNDCLASS wc{};
        wc.lpfnWndProc = HostWindowProc;
        wc.hInstance = module->handle;
        wc.lpszClassName = kHostClass;
        m.modules.registerClass(wc, *module);
    }
    return module;
}

WindowClass* hostDialogClass()
{
    MachineState& m = machine();
    if (WindowClass* found = m.modules.findClass(kHostDialogClass, m.userModule)) return found;
    WNDCLASS wc{};
    wc.lpfnWndProc = HostWindowProc;
    wc.hInstance = m.userModule->libraryInstance;
    wc.lpszClassName = kHostDialogClass;
    m.modules.registerClass(wc, *m.userModule);
    return m.modules.findClass(kHostDialogClass, m.userModule);
}

// A task for a host program, with its instance, not yet running; nullptr when no handle is free
// for its module or its instance.
std::unique_ptr<Task> prepareHostTask(const std::string& modulePath, int cmdShow,
                                      std::string_view arguments)
{
    MachineState& m = machine();
    Module* module = hostModule(modulePath);
    if (!module) return nullptr;
    auto task = std::make_unique<Task>();
    task->module = module;
    task->entry = HostTaskMain;
    task->commandLine = std::string(arguments);
    task->cmdShow = cmdShow;
    task->prevInstance = module->tasks.empty() ? 0 : module->tasks.back()->instance;
    task->instance = m.modules.addTaskInstance(*module, *task);
    if (!task->instance) {
        m.modules.releaseIfUnused(*module);
        return nullptr;
    }
    task->startedIn = m.disk.currentDirectory();
    return task;
}

Task& spawnHostTask(std::unique_ptr<Task> task, const HostProcessId& process, bool outside)
{
    MachineState& m = machine();
    task->serial = m.scheduler->nextSerial();
    task->hostProcess = process;
    task->hostOutside = outside;
    ModuleRecord& record = m.record(task->module->path);
    ++record.started;
    ++record.running;
    record.lastStartedIn = task->startedIn;
    return m.scheduler->spawn(std::move(task), kTaskStackBytes);
}

bool runs(const Task& task)
{
    return !task.ended && !task.quitPosted;
}

// The window of a running task on that connection, or nullptr.
const Window* windowOfConnection(uint64_t connection)
{
    if (connection == 0) return nullptr;
    MachineState& m = machine();
    for (HWND hwnd : m.desktop.zOrder())
        if (const Window* window = m.desktop.find(hwnd);
            window && window->hostConnection == connection && window->task && runs(*window->task))
            return window;
    return nullptr;
}

// The task of another window of the same connection: the server says they are of one client.
Task* taskOfConnection(uint64_t connection)
{
    const Window* window = windowOfConnection(connection);
    return window ? window->task : nullptr;
}

// The task of a proven process. A start that the machine could not read when it started the
// process does not tell two processes apart: the number alone decides then.
Task* taskOfProcess(const HostProcessId& process)
{
    for (const std::unique_ptr<Task>& task : machine().scheduler->tasks()) {
        const HostProcessId& own = task->hostProcess;
        if (!runs(*task) || task->hostProcessGone || own.pid != process.pid) continue;
        if (own.started == 0 || own.started == process.started) return task.get();
    }
    return nullptr;
}

// How far up the tree of processes a window's process is looked for below a start: a program's
// launcher script, its shell, the process it forked.
constexpr int kAncestorsLookedAt = 8;

// The start of the machine's that a process runs under: the nearest of its ancestors that the
// machine started.
Task* startAbove(int pid)
{
    for (int level = 0; level < kAncestorsLookedAt && pid > 1; ++level) {
        std::optional<int> parent = hostParentOf(pid);
        if (!parent) return nullptr;
        pid = *parent;
        if (Task* task = startedHostTaskOf(pid)) return task;
    }
    return nullptr;
}

Task* taskOfStartupId(const std::string& id)
{
    if (id.empty()) return nullptr;
    for (const std::unique_ptr<Task>& task : machine().scheduler->tasks())
        if (runs(*task) && task->hostStartupId == id) return task.get();
    return nullptr;
}

// The task a window belongs to. For a proven process, the start its startup id names comes
// first: a single-instance program shows the window of a later start from its first process,
// through the connection of the first. Then that of another window of its connection; then, for
// a proven process, its process's own, or the start its process runs under (a child the program
// forked). A window without a proven process joins no start of the machine by any number.
Task* hostTaskFor(const HostWindowInfo& info, const std::optional<HostProcessId>& process)
{
    if (process)
        if (Task* named = taskOfStartupId(info.startupId)) return named;
    if (Task* same = taskOfConnection(info.connection)) return same;
    if (!process) return nullptr;
    if (Task* own = taskOfProcess(*process)) return own;
    return startAbove(process->pid);
}

// A hidden start whose process ended well without a window may have handed the start over to
// another process (the first one of a single-instance program), which shows the window for it
// under its startup id: its task waits for that window while the hidden start's minute lasts.
bool mayGetHandedOverWindow(const Task& task, int exitCode)
{
    MachineState& m = machine();
    return !task.hostOutside && exitCode == 0 && task.cmdShow == SW_HIDE &&
           !task.hostStartupId.empty() && m.clock - task.startedAt < kHiddenStartMs &&
           m.desktop.windowsOf(&task).empty();
}

void endHostTask(Task& task, int exitCode)
{
    MachineState& m = machine();
    if (mayGetHandedOverWindow(task, exitCode)) {
        task.hostOutside = true; // from now on it ends with its last window
        task.hostProcess = {};
        task.hostHandedOver = true;
        return;
    }
    // Its windows go with it: a task whose windows stand when its process ends lives on with
    // them (endHostTaskOfProcess), so this is the end of a task that has none, or of its last.
    for (HWND hwnd : m.desktop.windowsOf(&task)) discardWindow(hwnd);
    task.quitPosted = true;
    task.quitCode = exitCode;
    m.scheduler->markMayRun(task);
}

} // namespace

Task* startedHostTaskOf(int pid)
{
    if (pid <= 0) return nullptr;
    for (const std::unique_ptr<Task>& task : machine().scheduler->tasks())
        if (task->hostProcess.pid == pid && !task->hostOutside && !task->hostProcessGone &&
            runs(*task))
            return task.get();
    return nullptr;
}

int signallableProcessOf(const Task* task)
{
    if (!task || task->hostOutside || task->hostProcessGone) return 0;
    return task->hostProcess.pid;
}

void endHostTaskOfProcess(int pid, int exitCode)
{
    Task* task = startedHostTaskOf(pid);
    if (!task) return;
    // A child it forked may hold its connection and its windows: the task lives while they do,
    // and ends with the last of them, with its process's exit code.
    if (!machine().desktop.windowsOf(task).empty()) {
        task->hostProcessGone = true;
        task->quitCode = exitCode;
        machine().say(
            "process " + std::to_string(pid) + " of " +
            (task->module->path.empty() ? std::string("a host program") : task->module->path) +
            " ended; its task lives on while its windows stand");
        return;
    }
    endHostTask(*task, exitCode);
}

void endOutsideTaskWithoutWindows(Task* task)
{
    if (!task || !(task->hostOutside || task->hostProcessGone) || !runs(*task)) return;
    if (machine().desktop.windowsOf(task).empty())
        endHostTask(*task, task->hostProcessGone ? task->quitCode : 0);
}

namespace {

// The machine counts a window's frame and caption by the same metrics as a host window's frame.
static_assert(kHostFrame.left == Desktop::kFrame && kHostFrame.right == Desktop::kFrame &&
              kHostFrame.bottom == Desktop::kFrame &&
              kHostFrame.top == Desktop::kFrame + Desktop::kCaption - 1);

// The frame around the client area the program asked for: a dialog centred on its owner, any
// other window where the program asked or cascaded.
Rect frameFor(const HostWindowInfo& info, const FrameExtents& extents, const Window* owner)
{
    MachineState& m = machine();
    const ClientSize size{info.clientWidth, info.clientHeight};
    const SizeLimits limits = hostFrameLimits(info.sizeHints, extents);
    if (info.dialog) {
        std::optional<Rect> around;
        if (owner && owner->visible && owner->state != ShowState::Minimized)
            around = m.desktop.windowRect(*owner);
        const Rect frame = hostFrameAt({}, size, extents);
        return Desktop::limited(
            hostDialogPlace({frame.right - frame.left, frame.bottom - frame.top}, around,
                            {m.desktop.width(), m.desktop.height()}, limits),
            limits);
    }
    const Rect frame = info.clientPosition
                           ? hostFrameByGravity(*info.clientPosition, size, info.clientBorder,
                                                info.gravity, extents)
                           : hostFrameResized(m.desktop.cascadePosition(), size, extents);
    return Desktop::limited(hostWindowPlace(frame, {m.desktop.width(), m.desktop.height()}, limits),
                            limits);
}

// A dialog shows at once, unless its owner is off the screen: it then shows with its owner.
void showHostDialog(Window& dialog, const Window* owner)
{
    MachineState& m = machine();
    if (owner && (!owner->visible || owner->state == ShowState::Minimized)) {
        dialog.hiddenWithOwner = true;
        return;
    }
    m.desktop.show(dialog.handle, SW_SHOWNORMAL);
    m.scheduler->markMayRun(*dialog.task);
}

// A new start's id for the freedesktop startup notification: unique to this process and the
// start, with no time of the person's action (_TIME0), so that a toolkit which takes its user
// time from the id does not take the window for the person's own doing.
std::string newStartupId()
{
    static unsigned starts = 0;
    return "DORVALET" + std::to_string(::getpid()) + "-" + std::to_string(++starts) + "_TIME0";
}

} // namespace

UINT execHostProgram(const DosPath& path, std::string_view arguments, int cmdShow, Task* parent)
{
    MachineState& m = machine();
    DiskError error = DiskError::None;
    std::optional<std::filesystem::path> hostPath = m.disk.locate(path, &error);
    if (!hostPath) return error == DiskError::PathNotFound ? 3 : 2;
    if (HostTarget target = classifyHostTarget(*hostPath); target != HostTarget::Program)
        return winExecCodeOf(target);
    const std::string modulePath = path.text();
    // A name that Dorvalet could not record whole is started, but its module has no file name.
    const std::string moduleName =
        modulePath.size() <= kLongestModuleFileName && modulePath.find(' ') == std::string::npos
            ? modulePath
            : std::string();

    HostProgramStart start;
    start.program = *hostPath;
    start.arguments =
        splitHostCommandLine(std::string(path.text()) + " " + std::string(arguments)).arguments;
    start.workingDirectory = hostWorkingDirectory(m.disk.currentHostFolder());
    start.startupId = newStartupId();
    // The task's handles are taken first: a program the machine has no room for is not started.
    std::unique_ptr<Task> prepared = prepareHostTask(moduleName, cmdShow, arguments);
    if (!prepared) return 0;
    prepared->hostStartupId = start.startupId;
    prepared->startedAt = m.clock;
    std::string why;
    const int pid = m.hostProcesses.start(start, m.hostDisplay->name(), why);
    if (pid <= 0) {
        m.modules.removeTaskInstance(prepared->instance);
        m.say("cannot start " + modulePath + ": " + why);
        return 0;
    }
    // The process is this machine's child, so its number is not given again before the display
    // reaps it; its start is read all the same, so that its windows are told from a later one's.
    const HostProcessId process = identifyHostProcess(pid).value_or(HostProcessId{pid, 0});
    Task& task = spawnHostTask(std::move(prepared), process, false);
    const HINSTANCE instance = task.instance;
    m.say("started " + modulePath + " on the host, process " + std::to_string(pid));
    // WinExec returns once the new task has started, as for any program: its process runs, and
    // its windows come later, on the display's round, each told to the task it belongs to.
    if (parent) awaitStart(*parent, task);
    return instance;
}

bool serviceHiddenStarts()
{
    MachineState& m = machine();
    std::vector<Task*> over;
    for (const std::unique_ptr<Task>& task : m.scheduler->tasks())
        if (task->hostHandedOver && runs(*task) && m.clock - task->startedAt >= kHiddenStartMs &&
            m.desktop.windowsOf(task.get()).empty())
            over.push_back(task.get());
    for (Task* task : over) endHostTask(*task, 0);
    std::vector<Window*> due;
    for (HWND hwnd : m.desktop.zOrder())
        if (Window* window = m.desktop.find(hwnd);
            window && window->heldSince && m.clock - *window->heldSince >= kUntakenHoldMs)
            due.push_back(window);
    for (Window* window : due) {
        window->heldSince.reset();
        m.desktop.show(window->handle, window->heldShow);
        if (window->task) m.scheduler->markMayRun(*window->task);
    }
    return !due.empty() || !over.empty();
}

Window* hostWindowOf(uint32_t client)
{
    if (!client) return nullptr;
    MachineState& m = machine();
    for (HWND hwnd : m.desktop.zOrder())
        if (Window* window = m.desktop.find(hwnd); window && window->hostClient == client)
            return window;
    return nullptr;
}

namespace {

// Who a window's process is: the one the server names for its connection, once the host proves
// it; none for an outside client, whose window names no local program.
struct WindowProcess {
    std::optional<HostProcessId> process;
    std::filesystem::path program;
};

WindowProcess processOfWindow(const HostWindowInfo& info)
{
    MachineState& m = machine();
    // A window of a connection the machine holds another window of is proved as that one was:
    // the server says they are of one client, and a storm of one client's windows costs one
    // proof. Its task is that connection's (hostTaskFor), unless its startup id names another.
    if (const Window* proved = windowOfConnection(info.connection)) {
        WindowProcess found;
        if (proved->hostPid > 0) found.process = HostProcessId{proved->hostPid, 0};
        return found;
    }
    std::optional<std::vector<std::string>> sockets;
    if (m.hostDisplay) sockets = displaySocketNames(m.hostDisplay->name());
    WindowProcess found;
    found.process = provenHostProcess({info.pid, info.connectionSince}, sockets);
    if (!found.process) return found;
    // The program is what the process runs, a "#!" script rather than its interpreter.
    found.program =
        info.executable.empty() ? processProgram(found.process->pid).program : info.executable;
    return found;
}

// The display hands over only a window new to it: one the machine still knows by the same X id
// has gone (the server gives a gone window's id to the next one made), its end untold. Gives
// the gone window's task.
Task* dropStaleWindow(uint32_t client)
{
    Window* stale = hostWindowOf(client);
    if (!stale) return nullptr;
    Task* task = stale->task;
    discardWindow(stale->handle);
    return task;
}

// The task the window belongs to (hostTaskFor), else a new one: a program started outside the
// machine, from a terminal on the display, or an outside client of its own. nullptr when no
// handle is free for a new one.
Task* taskForWindow(const HostWindowInfo& info, const WindowProcess& process, bool& made)
{
    MachineState& m = machine();
    made = false;
    if (Task* task = hostTaskFor(info, process.process)) return task;
    const std::string name =
        process.program.empty() ? std::string() : hostModuleFileName(m.disk, process.program);
    std::unique_ptr<Task> prepared = prepareHostTask(name, SW_SHOWNORMAL, "");
    if (!prepared) return nullptr;
    made = true;
    m.say("a host program came: " + (name.empty() ? std::string("(no file name)") : name));
    return &spawnHostTask(std::move(prepared), process.process.value_or(HostProcessId{}), true);
}

// The machine's window for the client, hidden; nullptr when no handle is free.
Window* makeHostWindow(const HostWindowInfo& info, Task& task, const Window* owner)
{
    MachineState& m = machine();
    WindowClass* windowClass =
        info.dialog ? hostDialogClass() : m.modules.findClass(kHostClass, task.module);
    if (!windowClass) return nullptr;
    auto window = std::make_unique<Window>();
    window->task = &task;
    window->windowClass = windowClass;
    window->proc = windowClass->wc.lpfnWndProc;
    window->style = hostWindowStyle(info.dialog, info.undecorated);
    window->hostFrame = hostFrameKindFor(info.dialog, info.undecorated);
    window->owner = owner ? owner->handle : 0;
    window->caption = info.title;
    window->hostClient = info.client;
    window->hostConnection = info.connection;
    const FrameExtents extents = hostFrameOf(window->hostFrame);
    window->limits = hostFrameLimits(info.sizeHints, extents);
    window->hostIcon = info.icon;
    window->normal = frameFor(info, extents, owner);
    window->hostModal = info.dialog && info.modal;
    return m.desktop.create(std::move(window));
}

// The first window takes the show command the program was started with, unless it asks to
// start as an icon. A window that asks to be maximized, or for the whole screen, is so when it
// shows normal.
void showHostWindow(Window& window, const HostWindowInfo& info)
{
    MachineState& m = machine();
    Task& task = *window.task;
    window.fullscreen = info.fullscreen;
    int cmdShow = info.iconic ? SW_SHOWMINNOACTIVE : SW_SHOWNORMAL;
    if (!task.hostWindowSeen && task.cmdShow != SW_HIDE && !info.iconic) cmdShow = task.cmdShow;
    task.hostWindowSeen = true;
    if (cmdShow == SW_SHOWNORMAL && (info.maximized || info.fullscreen)) cmdShow = SW_SHOWMAXIMIZED;
    // Every window of a hidden start stays unseen until its starter shows it: it is held, and
    // shown as its program asks only if nobody takes it (heldSince). After a minute the start is
    // long over, and a window comes as its program asks.
    if (task.cmdShow == SW_HIDE && m.clock - task.startedAt < kHiddenStartMs) {
        window.heldSince = m.clock;
        window.heldShow = cmdShow;
        cmdShow = SW_HIDE;
    }
    if (cmdShow != SW_HIDE) {
        m.desktop.show(window.handle, cmdShow);
        m.scheduler->markMayRun(task); // a window shown waits for its task to paint it
    }
}

// No real program shows more top-level windows than this; a client past it is flooding. It
// leaves most of the handles that host windows may take (15,217) to the other programs, and a
// careless client's storm of a few thousand windows is still framed whole.
constexpr std::size_t kOutsideClientWindows = 4096;

// An outside client's windows past the bound are left unmanaged, said once for the client.
bool pastTheBound(Task& task)
{
    MachineState& m = machine();
    if (!task.hostOutside || m.desktop.windowsOf(&task).size() < kOutsideClientWindows)
        return false;
    if (!task.hostBoundTold)
        m.say("warning: " +
              (task.module->path.empty() ? std::string("an outside client") : task.module->path) +
              " shows more than " + std::to_string(kOutsideClientWindows) +
              " windows: the others are left unmanaged");
    task.hostBoundTold = true;
    return true;
}

} // namespace

HWND adoptHostWindowNow(const HostWindowInfo& info)
{
    if (!info.client) return 0;
    // A host client's window leaves the handles kept for the machine's own windows alone.
    const HandleAllocator::KeepingReserve keeping(machine().handles);
    // Proved as soon as the window comes, so that a later process given the same number is
    // never taken for it.
    const WindowProcess process = processOfWindow(info);
    Task* staleTask = dropStaleWindow(info.client);
    const Window* owner = info.dialog ? hostWindowOf(info.owner) : nullptr;
    bool madeTask = false;
    Task* task = taskForWindow(info, process, madeTask);
    // The gone window's program, left without windows, ends as with any last window; the new
    // window's own task stays.
    if (staleTask != task) endOutsideTaskWithoutWindows(staleTask);
    if (!task || pastTheBound(*task)) return 0;
    Window* made = makeHostWindow(info, *task, owner);
    if (!made) {
        // No handle for the window: a task made for it alone goes again.
        if (madeTask) endOutsideTaskWithoutWindows(task);
        return 0;
    }
    made->hostPid = process.process ? process.process->pid : 0;
    if (info.dialog)
        showHostDialog(*made, owner);
    else
        showHostWindow(*made, info);
    return made->handle;
}

} // namespace plat
