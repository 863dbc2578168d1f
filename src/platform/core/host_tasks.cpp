#include "host_tasks.h"

#include "host_command.h"
#include "host_ends.h"
#include "host_names.h"
#include "host_target.h"
#include "loader.h"
#include "state.h"
#include "windowing.h"

namespace plat {
namespace {

constexpr const char* kHostClass = "HostWindow";
constexpr DWORD kHostStyle = WS_OVERLAPPEDWINDOW;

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

Module& hostModule(const std::string& path)
{
    MachineState& m = machine();
    Module& module = m.modules.load(path, nullptr, false, false);
    if (!m.modules.findClass(kHostClass, &module) ||
        m.modules.findClass(kHostClass, &module)->module != &module) {
        WNDCLASS wc{};
        wc.lpfnWndProc = HostWindowProc;
        wc.hInstance = module.handle;
        wc.lpszClassName = kHostClass;
        m.modules.registerClass(wc, module);
    }
    return module;
}

Task& spawnHostTask(Module& module, int pid, int cmdShow, std::string_view arguments)
{
    MachineState& m = machine();
    auto task = std::make_unique<Task>();
    task->serial = m.scheduler->nextSerial();
    task->module = &module;
    task->entry = HostTaskMain;
    task->commandLine = std::string(arguments);
    task->cmdShow = cmdShow;
    task->hostPid = pid;
    task->prevInstance = module.tasks.empty() ? 0 : module.tasks.back()->instance;
    task->instance = m.modules.addTaskInstance(module, *task);
    task->startedIn = m.disk.currentDirectory();
    ModuleRecord& record = m.record(module.path);
    ++record.started;
    ++record.running;
    record.lastStartedIn = task->startedIn;
    return m.scheduler->spawn(std::move(task), kTaskStackBytes);
}

} // namespace

Task* hostTaskOf(int pid)
{
    if (pid <= 0) return nullptr;
    for (const std::unique_ptr<Task>& task : machine().scheduler->tasks())
        if (task->hostPid == pid && !task->ended) return task.get();
    return nullptr;
}

namespace {

// The frame around a client area of that size, where the program asked or cascaded.
Rect frameFor(const HostWindowInfo& info)
{
    MachineState& m = machine();
    const int width = info.clientWidth + 2 * Desktop::kFrame;
    const int height = info.clientHeight + 2 * Desktop::kFrame + Desktop::kCaption - 1;
    Rect frame = info.frame ? *info.frame : m.desktop.cascadePosition();
    frame.right = frame.left + width;
    frame.bottom = frame.top + height;
    return Desktop::limited(frame, info.limits);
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

    HostLaunch launch;
    launch.program = *hostPath;
    launch.arguments =
        splitHostCommandLine(std::string(path.text()) + " " + std::string(arguments)).arguments;
    launch.display = m.hostDisplay->name();
    launch.workingDirectory = hostWorkingDirectory(m.disk.currentHostFolder());
    std::string why;
    const int pid = m.hostProcesses.start(launch, why);
    if (pid <= 0) {
        m.say("cannot start " + modulePath + ": " + why);
        return 0;
    }
    Task& task = spawnHostTask(hostModule(moduleName), pid, cmdShow, arguments);
    const HINSTANCE instance = task.instance;
    m.say("started " + modulePath + " on the host, process " + std::to_string(pid));
    if (parent) {
        parent->awaitedChild = &task;
        while (!task.firstYielded && !task.ended) m.scheduler->block(*parent, TaskWait::Exec);
        parent->awaitedChild = nullptr;
    }
    // WinExec returns once the program's first window is there to be found.
    // The machine hears of the end on the display's round, with every other end: the process
    // keeps how it ended.
    const auto ended = [&m, pid] { return !m.hostProcesses.running(pid); };
    for (const HostWindowInfo& window : m.hostDisplay->awaitFirstWindow(pid, ended))
        adoptHostWindowNow(window);
    return instance;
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

HWND adoptHostWindowNow(const HostWindowInfo& info)
{
    MachineState& m = machine();
    if (!info.client) return 0;
    // The display hands over only a window new to it: one the machine still knows by the same X
    // id has gone (the server gives a gone window's id to the next one made), its end untold.
    if (Window* stale = hostWindowOf(info.client)) discardWindow(stale->handle);
    Task* task = hostTaskOf(info.pid);
    if (!task) {
        // A program started outside the machine, from a terminal on the display, is a task too.
        const std::string name =
            info.executable.empty() ? std::string() : hostModuleFileName(m.disk, info.executable);
        task = &spawnHostTask(hostModule(name), info.pid, SW_SHOWNORMAL, "");
        m.say("a host program came: " + (name.empty() ? std::string("(no file name)") : name));
    }
    WindowClass* windowClass = m.modules.findClass(kHostClass, task->module);
    if (!windowClass) return 0;
    auto window = std::make_unique<Window>();
    window->task = task;
    window->windowClass = windowClass;
    window->proc = windowClass->wc.lpfnWndProc;
    window->style = kHostStyle;
    window->caption = info.title;
    window->hostClient = info.client;
    window->limits = info.limits;
    window->hostIcon = info.icon;
    window->normal = frameFor(info);
    const HWND hwnd = m.desktop.create(std::move(window)).handle;
    // The first window takes the show command the program was started with; a program started
    // hidden stays unseen until it is shown.
    int cmdShow = info.iconic ? SW_SHOWMINNOACTIVE : SW_SHOWNORMAL;
    if (!task->hostWindowSeen) {
        task->hostWindowSeen = true;
        cmdShow = info.iconic && task->cmdShow != SW_HIDE ? SW_SHOWMINNOACTIVE : task->cmdShow;
    }
    if (cmdShow != SW_HIDE) {
        m.desktop.show(hwnd, cmdShow);
        m.scheduler->markMayRun(*task); // a window shown waits for its task to paint it
    }
    return hwnd;
}

} // namespace plat
