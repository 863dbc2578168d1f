/*
 * Turns a WinExec command line into a running task, and takes a task apart when it ends.
 * execProgram splits off the name, finds the file, and hands one on drive Z: to the host side when
 * there is a display; otherwise the file's key=value lines choose a built-in program, whose module
 * is loaded and whose task is spawned. A parent then waits until the child first yields or ends.
 * runTask and endTask meet in the module's record, where one counts the running instance up and
 * the other down.
 */
#include "loader.h"

#include "host_tasks.h"
#include "machine_state.h"
#include "messaging.h"
#include "program_search.h"
#include "windowing.h"

#include <algorithm>
#include <charconv>

namespace plat {

std::string ProgramFile::value(const std::string& key) const
{
    // A missing key and a key with nothing after the equals sign look the same to the caller.
    auto found = keys.find(key);
    return found == keys.end() ? std::string() : found->second;
}

// The rest of the first line after MZ is ignored, and so are lines without an equals sign. Nothing
// is trimmed around the sign: "Single=yes" gives key "single" and value "yes", but "single = yes"
// gives a key with a trailing blank that no lookup finds.
std::optional<ProgramFile> parseProgramFile(std::string_view contents)
{
    if (contents.substr(0, 2) != "MZ") return std::nullopt;
    ProgramFile file;
    std::size_t at = contents.find('\n');
    // Here at stands on the newline before the line to read. A last line without a newline makes
    // end npos: it is read to the end of the text, and the loop stops.
    while (at != std::string_view::npos && at < contents.size()) {
        std::size_t end = contents.find('\n', at + 1);
        std::string_view line = contents.substr(
            at + 1, end == std::string_view::npos ? std::string_view::npos : end - at - 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        std::size_t equals = line.find('=');
        if (equals != std::string_view::npos) {
            std::string key(line.substr(0, equals));
            std::transform(key.begin(), key.end(), key.begin(),
                           [](char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : c; });
            // When a key is repeated, emplace keeps the first value.
            file.keys.emplace(key, std::string(line.substr(equals + 1)));
        }
        at = end;
    }
    return file;
}

// Blocks the parent in TaskWait::Exec and tests the child's flags again after each wake, so the
// child must stay alive until this returns.
void awaitStart(Task& parent, Task& child)
{
    parent.awaitedChild = &child;
    while (!child.firstYielded && !child.ended) machine().scheduler->block(parent, TaskWait::Exec);
    parent.awaitedChild = nullptr;
}

namespace {

UINT errorFor(DiskError error)
{
    return error == DiskError::PathNotFound ? 3 : 2;
}

// A name without a directory is looked for in the current directory, then the Windows
// directory and the system directory; a name without an extension gets .EXE.
std::optional<DosPath> findProgram(std::string_view name, UINT& error)
{
    MachineState& m = machine();
    std::string wanted(name);
    // The colon counts as a separator, so C:EDIT is a name with a directory and gets no search.
    // The dot is looked for after the separator: C:\A.B\EDIT still becomes C:\A.B\EDIT.EXE.
    std::size_t base = wanted.find_last_of("\\/:");
    std::string_view fileName =
        std::string_view(wanted).substr(base == std::string::npos ? 0 : base + 1);
    if (fileName.find('.') == std::string_view::npos) wanted += ".EXE";

    std::vector<std::string> candidates{wanted};
    // The host's files on drive Z: have no extensions to add.
    if (m.hostDisplay && wanted != name) {
        std::optional<DosPath> exact = m.disk.parse(name);
        // The name as given goes in front, so that on drive Z: a file called edit wins over
        // edit.EXE.
        if (exact && m.disk.isHostDrive(exact->drive))
            candidates.insert(candidates.begin(), std::string(name));
    }
    if (base == std::string::npos) {
        candidates.push_back(m.windowsDirectory() + "\\" + wanted);
        candidates.push_back(m.systemDirectory() + "\\" + wanted);
        addSearchPathCandidates(name, wanted, candidates);
    }
    // The answer when no candidate is found. A candidate that does not parse changes it to 3, and
    // the later ones do not set it back.
    error = 2;
    for (const std::string& candidate : candidates) {
        DiskError diskError = DiskError::None;
        std::optional<DosPath> path = m.disk.parse(candidate, &diskError);
        if (!path) {
            error = 3;
            continue;
        }
        if (m.disk.locate(*path, &diskError) && m.disk.isFile(*path)) return path;
        // On drive Z: a folder is a host file that is no program, which WinExec tells as such.
        if (m.hostDisplay && m.disk.isHostDrive(path->drive) && m.disk.isDirectory(*path))
            return path;
        // With one candidate the disk's own reason is passed on. With several, a missing folder
        // among them says little about the name, so the error stays as it is.
        if (candidates.size() == 1) error = errorFor(diskError);
    }
    return std::nullopt;
}

const BuiltinProgram* builtinNamed(std::string_view name)
{
    // The pointer given back points into the builtins vector, so it holds as long as that vector
    // is left unchanged.
    for (const BuiltinProgram& program : kernelState().builtins)
        if (equalFolded(program.name, name)) return &program;
    return nullptr;
}

const char* showName(int cmdShow)
{
    // The position in the table is the SW_ value, from SW_HIDE at 0 to SW_RESTORE at 9, so the
    // order must be kept.
    static const char* const kNames[] = {
        "SW_HIDE", "SW_SHOWNORMAL", "SW_SHOWMINIMIZED",   "SW_SHOWMAXIMIZED", "SW_SHOWNOACTIVATE",
        "SW_SHOW", "SW_MINIMIZE",   "SW_SHOWMINNOACTIVE", "SW_SHOWNA",        "SW_RESTORE"};
    return cmdShow >= 0 && cmdShow <= 9 ? kNames[cmdShow] : "?";
}

// What WinExec reads of a program file of the simulated disk: the built-in program it runs, or
// the error WinExec gives for it.
struct ProgramToRun {
    // A null program means failure. Callers must test this and not error, since a file with
    // error=0 fails with error 0.
    const BuiltinProgram* program = nullptr;
    bool single = false; // one instance at a time
    UINT error = 0;
};

ProgramToRun readProgramFile(const DosPath& path)
{
    std::string contents;
    if (machine().disk.readFile(path, contents) != DiskError::None) return {.error = 2};
    std::optional<ProgramFile> file = parseProgramFile(contents);
    if (!file || file->value("library") == "yes") return {.error = 11};
    // A file can ask for a failure: error=5 makes WinExec give 5. A value of 32 or more, or one
    // that is no number, is passed over and the file is read on.
    if (std::string code = file->value("error"); !code.empty()) {
        int value = 0;
        auto [end, problem] = std::from_chars(code.data(), code.data() + code.size(), value);
        if (problem == std::errc() && value >= 0 && value < 32) return {.error = UINT(value)};
    }
    std::string builtin = file->value("builtin");
    // A program file that names no built-in runs STANDIN; one that names an unknown built-in gives
    // 11.
    const BuiltinProgram* program = builtinNamed(builtin.empty() ? "STANDIN" : builtin);
    if (!program || !program->entry) return {.error = 11};
    return {.program = program, .single = file->value("single") == "yes"};
}

// The task of a new instance of the module, with its instance handle; nullptr when no handle is
// left.
std::unique_ptr<Task> makeTask(Module& module, const BuiltinProgram& program, std::string arguments,
                               int cmdShow)
{
    MachineState& m = machine();
    auto task = std::make_unique<Task>();
    task->module = &module;
    task->entry = program.entry;
    task->commandLine = std::move(arguments);
    task->cmdShow = cmdShow;
    // Read before the new task joins the module, so it is the latest instance already there, or 0
    // for the first.
    task->prevInstance = module.tasks.empty() ? 0 : module.tasks.back()->instance;
    task->instance = m.modules.addTaskInstance(module, *task);
    if (!task->instance) return nullptr;
    task->serial = m.scheduler->nextSerial();
    // startedIn keeps the directory of the start for the record, while currentDirectory follows
    // the task's later DosChangeDirectory and DosSelectDisk calls.
    task->startedIn = m.disk.currentDirectory();
    task->currentDirectory = task->startedIn;
    return task;
}

// Counts the start and lets the task run; a parent waits until the task first yields or ends.
HINSTANCE runTask(std::unique_ptr<Task> task, const std::string& modulePath, int cmdShow,
                  Task* parent)
{
    MachineState& m = machine();
    ModuleRecord& record = m.record(modulePath);
    // endTask takes running down again under the same module path.
    ++record.started;
    ++record.running;
    record.lastStartedIn = task->startedIn;
    m.say("started " + modulePath + " (" + showName(cmdShow) + ")");

    // Copied before the task is moved away, because the child may already have ended when
    // awaitStart returns.
    HINSTANCE instance = task->instance;
    Task& started = m.scheduler->spawn(std::move(task), kTaskStackBytes);
    if (parent) awaitStart(*parent, started);
    return instance;
}

UINT execSimulatedProgram(const DosPath& path, std::string arguments, int cmdShow, Task* parent)
{
    MachineState& m = machine();
    const ProgramToRun file = readProgramFile(path);
    if (!file.program) return file.error;
    std::string modulePath = path.text();
    Module* running = m.modules.byPath(modulePath);
    // A module that is loaded but has no task does not count as a running instance.
    if (running && !running->tasks.empty() && file.single) return 16;

    // With no handle left the program is not started: 0, as Windows gives when it is out of
    // memory.
    Module* module = m.modules.load(modulePath, file.program->resources, false, false);
    if (!module) return 0;
    std::unique_ptr<Task> task = makeTask(*module, *file.program, std::move(arguments), cmdShow);
    if (!task) {
        // The module may have been loaded just for this start, and without a task nothing else
        // would let it go.
        m.modules.releaseIfUnused(*module);
        return 0;
    }
    return runTask(std::move(task), modulePath, cmdShow, parent);
}

} // namespace

UINT execProgram(std::string_view commandLine, int cmdShow, Task* parent)
{
    MachineState& m = machine();
    if (!m.booted) return 0;
    // The first blank or tab ends the name, and quotes have no meaning here. The rest goes on
    // unchanged: two blanks before A.TXT leave one in the arguments, and a leading blank makes the
    // name empty, which gives 2.
    std::size_t blank = commandLine.find_first_of(" \t");
    std::string_view name = commandLine.substr(0, blank);
    std::string arguments(blank == std::string_view::npos ? "" : commandLine.substr(blank + 1));
    UINT error = 2;
    std::optional<DosPath> path = name.empty() ? std::nullopt : findProgram(name, error);
    if (!path) return error;
    if (m.hostDisplay && m.disk.isHostDrive(path->drive))
        return execHostProgram(*path, arguments, cmdShow, parent);
    return execSimulatedProgram(*path, std::move(arguments), cmdShow, parent);
}

// Windows, timers, sends and libraries go while task.module is still set. The module is cleared
// last, after its path has been copied for the record and the transcript.
void endTask(Task& task, int exitCode)
{
    MachineState& m = machine();
    for (HWND hwnd : m.desktop.windowsOf(&task)) discardWindow(hwnd);
    m.timers.killTask(&task);
    abandonSends(task);
    // The list has one entry for each LoadLibrary not yet matched by FreeLibrary, so a library
    // loaded twice is counted down twice. Each handle is looked up afresh, as an earlier round may
    // have unloaded its module.
    for (HINSTANCE library : task.libraries) {
        if (Module* module = m.modules.byHandle(library); module && module->libraryLoads > 0) {
            --module->libraryLoads;
            m.modules.releaseIfUnused(*module);
        }
    }
    task.libraries.clear();
    // Searches are keyed by the task's address, which a later task could be given and so inherit
    // the old names.
    m.searches.erase(&task);
    std::string path = task.module ? task.module->path : "?";
    ModuleRecord& record = m.record(path);
    --record.running;
    record.lastExitCode = exitCode;
    m.modules.removeTaskInstance(task.instance);
    task.module = nullptr;
    m.say("ended " + path + ", exit code " + std::to_string(exitCode));
}

} // namespace plat

UINT WINAPI WinExec(LPCSTR commandLine, UINT cmdShow)
{
    using namespace plat;
    Task* parent = currentTask();
    UINT result = commandLine ? execProgram(commandLine, int(cmdShow), parent) : 2;
    // Instance handles start at 0x0A2C, which is 2604, so a result below 32 is an error and not an
    // instance. It is logged under the calling program's path.
    if (result < 32 && parent && parent->module)
        kernelState().say(parent->module->path + ": WinExec(\"" + (commandLine ? commandLine : "") +
                          "\") gives " + std::to_string(result));
    return result;
}
