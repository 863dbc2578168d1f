#include "host_tasks.h"

#include "host_command.h"
#include "host_ends.h"
#include "host_names.h"
#include "host_target.h"
#include "host_window_style.h"
#include "loader.h"
#include "machine_state.h"
#include "process_facts.h"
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
    if (!m.modules.findClass(kHostClass, module) ||
        m.modules.findClass(kHostClass, module)->module != module) {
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

// The task a window's process stands for. A start time that either side lacks does not tell two
// processes apart: the number alone decides then.
Task* taskOfProcess(int pid, uint64_t started)
{
    if (pid <= 0) return nullptr;
    for (const std::unique_ptr<Task>& task : machine().scheduler->tasks()) {
        const HostProcessId& process = task->hostProcess;
        if (!runs(*task) || process.pid != pid) continue;
        if (process.started == 0 || started == 0 || process.started == started) return task.get();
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

// The task a window belongs to: the start its startup id names (a single-instance program shows
// the window of a later start from its first process), else its process's own, else the start
// its process runs under (a child the program forked).
Task* hostTaskFor(const HostWindowInfo& info)
{
    if (Task* named = taskOfStartupId(info.startupId)) return named;
    if (Task* own = taskOfProcess(info.pid, info.pidStarted)) return own;
    return info.pid > 0 ? startAbove(info.pid) : nullptr;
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
    // The windows of its process go with it. A window that another process shows for this start
    // (a child, or the first process of a single-instance program) stays, and the task with it,
    // until its last window goes, as a program started outside the machine does.
    bool othersStay = false;
    for (HWND hwnd : m.desktop.windowsOf(&task)) {
        const Window* window = m.desktop.find(hwnd);
        const int pid = window ? window->hostPid : 0;
        if (pid > 0 && pid != task.hostProcess.pid && identifyHostProcess(pid)) {
            othersStay = true;
            continue;
        }
        discardWindow(hwnd);
    }
    if (othersStay && !task.hostOutside) {
        task.hostOutside = true;
        task.hostProcess = {};
        return;
    }
    task.quitPosted = true;
    task.quitCode = exitCode;
    m.scheduler->markMayRun(task);
}

} // namespace

Task* startedHostTaskOf(int pid)
{
    if (pid <= 0) return nullptr;
    for (const std::unique_ptr<Task>& task : machine().scheduler->tasks())
        if (task->hostProcess.pid == pid && !task->hostOutside && !task->ended && !task->quitPosted)
            return task.get();
    return nullptr;
}

void endHostTaskOfProcess(int pid, int exitCode)
{
    if (Task* task = startedHostTaskOf(pid)) endHostTask(*task, exitCode);
}

void endOutsideTaskWithoutWindows(Task* task)
{
    if (!task || !task->hostOutside || task->ended || task->quitPosted) return;
    if (machine().desktop.windowsOf(task).empty()) endHostTask(*task, 0);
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
    if (parent) {
        parent->awaitedChild = &task;
        while (!task.firstYielded && !task.ended) m.scheduler->block(*parent, TaskWait::Exec);
        parent->awaitedChild = nullptr;
    }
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

HWND adoptHostWindowNow(const HostWindowInfo& described)
{
    MachineState& m = machine();
    // The process is known by its start as well as its number, read as soon as its window comes,
    // so that a later process given the same number is never taken for it.
    HostWindowInfo info = described;
    if (info.pid > 0 && info.pidStarted == 0)
        if (auto process = identifyHostProcess(info.pid)) info.pidStarted = process->started;
    // The program is what the process runs, a "#!" script rather than its interpreter.
    if (info.executable.empty() && info.pid > 0) info.executable = processProgram(info.pid).program;
    if (!info.client) return 0;
    // The display hands over only a window new to it: one the machine still knows by the same X
    // id has gone (the server gives a gone window's id to the next one made), its end untold.
    Task* staleTask = nullptr;
    if (Window* stale = hostWindowOf(info.client)) {
        staleTask = stale->task;
        discardWindow(stale->handle);
    }
    const Window* owner = info.dialog ? hostWindowOf(info.owner) : nullptr;
    Task* task = hostTaskFor(info);
    // A dialog belongs to the program of the window it is transient for.
    if (!task && owner) task = owner->task;
    // The gone window's program, from outside and left without windows, ends as with any last
    // window; the new window's own task stays.
    if (staleTask != task) endOutsideTaskWithoutWindows(staleTask);
    const bool newTask = !task;
    if (newTask) {
        // A program started outside the machine, from a terminal on the display, is a task too.
        const std::string name =
            info.executable.empty() ? std::string() : hostModuleFileName(m.disk, info.executable);
        std::unique_ptr<Task> prepared = prepareHostTask(name, SW_SHOWNORMAL, "");
        if (!prepared) return 0;
        task = &spawnHostTask(std::move(prepared), HostProcessId{info.pid, info.pidStarted}, true);
        m.say("a host program came: " + (name.empty() ? std::string("(no file name)") : name));
    }
    WindowClass* windowClass =
        info.dialog ? hostDialogClass() : m.modules.findClass(kHostClass, task->module);
    Window* made = nullptr;
    if (windowClass) {
        auto window = std::make_unique<Window>();
        window->task = task;
        window->windowClass = windowClass;
        window->proc = windowClass->wc.lpfnWndProc;
        window->style = hostWindowStyle(info.dialog, info.undecorated);
        window->hostFrame = hostFrameKindFor(info.dialog, info.undecorated);
        window->owner = owner ? owner->handle : 0;
        window->caption = info.title;
        window->hostClient = info.client;
        const FrameExtents extents = hostFrameOf(window->hostFrame);
        window->limits = hostFrameLimits(info.sizeHints, extents);
        window->hostIcon = info.icon;
        window->normal = frameFor(info, extents, owner);
        window->hostModal = info.dialog && info.modal;
        made = m.desktop.create(std::move(window));
    }
    if (!made) {
        // No handle for the window: a task made for it alone goes again.
        if (newTask) endOutsideTaskWithoutWindows(task);
        return 0;
    }
    const HWND hwnd = made->handle;
    if (info.dialog) {
        showHostDialog(*made, owner);
        return hwnd;
    }
    made->fullscreen = info.fullscreen;
    made->hostPid = info.pid;
    // The first window takes the show command the program was started with, unless it asks to
    // start as an icon. A window that asks to be maximized, or for the whole screen, is so when
    // it shows normal.
    int cmdShow = info.iconic ? SW_SHOWMINNOACTIVE : SW_SHOWNORMAL;
    if (!task->hostWindowSeen && task->cmdShow != SW_HIDE && !info.iconic) cmdShow = task->cmdShow;
    task->hostWindowSeen = true;
    if (cmdShow == SW_SHOWNORMAL && (info.maximized || info.fullscreen)) cmdShow = SW_SHOWMAXIMIZED;
    // Every window of a hidden start stays unseen until its starter shows it: it is held, and
    // shown as its program asks only if nobody takes it (heldSince). After a minute the start is
    // long over, and a window comes as its program asks.
    if (task->cmdShow == SW_HIDE && m.clock - task->startedAt < kHiddenStartMs) {
        made->heldSince = m.clock;
        made->heldShow = cmdShow;
        cmdShow = SW_HIDE;
    }
    if (cmdShow != SW_HIDE) {
        m.desktop.show(hwnd, cmdShow);
        m.scheduler->markMayRun(*task); // a window shown waits for its task to paint it
    }
    return hwnd;
}

} // namespace plat
