// TOOLHELP's view of a task: TaskFindHandle, and MemoryRead of the task database with the
// program segment prefix inside it, made at each read from what the machine knows of the task.
// A host program's task is read from its process: its arguments (a "#!" script's, not its
// interpreter's) as a Windows command tail, and its folder, for a terminal the folder of the
// program in its foreground.
#include "command_tail.h"
#include "host_identity.h"
#include "host_names.h"
#include "kernel_state.h"
#include "process_facts.h"

#include <toolhelp.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <mutex>

namespace plat {
namespace {

constexpr std::size_t kPspOffset = 0x100;
constexpr std::size_t kDatabaseSize = kPspOffset + 0x100;
constexpr std::size_t kLongestTail = 126; // the count byte and the closing CR take the rest

using TaskDatabase = std::array<unsigned char, kDatabaseSize>;

Task* runningTask(HTASK handle)
{
    Task* task = handle ? kernelState().modules.taskOf(handle) : nullptr;
    return task && !task->ended && task->module ? task : nullptr;
}

// A tail that the prefix cannot hold whole is not there at all: a cut one would start the
// program with other arguments.
void writeTail(TaskDatabase& database, const std::string& tail)
{
    unsigned char* psp = database.data() + kPspOffset;
    const std::string kept = tail.size() <= kLongestTail ? tail : std::string();
    psp[PSP_COMMAND_TAIL] = static_cast<unsigned char>(kept.size());
    std::memcpy(psp + PSP_COMMAND_TAIL + 1, kept.data(), kept.size());
    psp[PSP_COMMAND_TAIL + 1 + kept.size()] = '\r';
}

// "C:\WORK" as drive 2 and "\WORK"; a directory MS-DOS could not hold is none.
void writeDirectory(TaskDatabase& database, const std::string& directory)
{
    if (directory.size() < 3 || directory[1] != ':' || directory[2] != '\\') return;
    const std::string below = directory.substr(2);
    if (below.size() >= TDB_CURRENT_DIRECTORY_SIZE) return;
    database[TDB_CURRENT_DRIVE] = static_cast<unsigned char>(0x80 + (directory[0] - 'A'));
    std::memcpy(database.data() + TDB_CURRENT_DIRECTORY, below.c_str(), below.size() + 1);
}

// A host folder's Z: path, when it has one that leads back to it. Finding out asks the host for
// every folder on the way, and the windows of a save mostly share a few folders: the answers of
// the last second are used again, as the disk uses its listings of host folders again.
std::string hostDirectoryText(const std::filesystem::path& folder)
{
    struct Answer {
        std::filesystem::path root;
        std::filesystem::path folder;
        std::string text;
        std::chrono::steady_clock::time_point when;
    };
    static std::mutex lock;
    static std::array<Answer, 8> answers;
    static std::size_t next = 0;
    const auto now = std::chrono::steady_clock::now();
    std::lock_guard<std::mutex> held(lock);
    const Disk& disk = kernelState().disk;
    if (!disk.hostRoot()) return {};
    for (const Answer& answer : answers)
        if (answer.folder == folder && answer.root == *disk.hostRoot() &&
            now - answer.when < std::chrono::seconds(1))
            return answer.text;

    std::optional<DosPath> path = hostDosPath(folder, *disk.hostRoot());
    std::optional<std::filesystem::path> found = path ? disk.locate(*path) : std::nullopt;
    std::string text = found && *found == folder ? path->text() : std::string();
    answers[next] = Answer{*disk.hostRoot(), folder, text, now};
    next = (next + 1) % answers.size();
    return text;
}

// Only the parts that a read reaches are made: for a host program each asks /proc.
TaskDatabase databaseOf(Task& task, std::size_t from, std::size_t to)
{
    TaskDatabase database{};
    database[kPspOffset] = 0xCD; // INT 20h, with which every prefix begins
    database[kPspOffset + 1] = 0x20;
    const auto reaches = [&](std::size_t start, std::size_t size) {
        return from < start + size && start < to;
    };
    const bool directory = reaches(TDB_CURRENT_DRIVE, 1 + TDB_CURRENT_DIRECTORY_SIZE);
    const bool tail = reaches(kPspOffset + PSP_COMMAND_TAIL, 0x80);
    // A number whose process has gone may be another program's by now: /proc is read only while
    // the process is the task's own.
    if (task.hostProcess.pid == 0 || task.hostProcessGone ||
        identifyHostProcess(task.hostProcess.pid).value_or(HostProcessId{}).started !=
            task.hostProcess.started) {
        // MS-DOS puts the blank that ends the program's name before the tail.
        if (tail) writeTail(database, task.commandLine.empty() ? "" : " " + task.commandLine);
        if (directory) writeDirectory(database, task.currentDirectory);
        return database;
    }
    if (tail) {
        // A program the machine started has the tail it was given, whatever the process became
        // since (a launcher that runs its program with options of its own); only a program from
        // outside is known by what its process holds.
        if (!task.hostCommandTail && !task.hostOutside)
            task.hostCommandTail = task.commandLine.empty() ? "" : " " + task.commandLine;
        if (!task.hostCommandTail) {
            std::optional<std::string> joined =
                joinCommandTail(processArguments(task.hostProcess.pid));
            task.hostCommandTail = joined && !joined->empty() ? " " + *joined : "";
        }
        writeTail(database, *task.hostCommandTail);
    }
    if (directory) {
        if (std::optional<std::filesystem::path> folder =
                processFolder(task.hostProcess.pid, &task.hostIsTerminal))
            writeDirectory(database, hostDirectoryText(*folder));
    }
    return database;
}

} // namespace
} // namespace plat

BOOL WINAPI TaskFindHandle(LPTASKENTRY entry, HTASK handle)
{
    using namespace plat;
    Task* task = runningTask(handle);
    if (!entry || entry->dwSize != sizeof(TASKENTRY) || !task) return FALSE;
    std::memset(reinterpret_cast<char*>(entry) + sizeof(entry->dwSize), 0,
                sizeof(TASKENTRY) - sizeof(entry->dwSize));
    entry->hTask = handle;
    entry->hInst = task->instance;
    entry->hModule = task->module->handle;
    std::string name = task->module->path.substr(task->module->path.find_last_of('\\') + 1);
    name = name.substr(0, std::min<std::size_t>(name.find('.'), MAX_MODULE_NAME));
    std::memcpy(entry->szModule, name.c_str(), name.size() + 1);
    entry->wPSPOffset = WORD(kPspOffset);
    return TRUE;
}

DWORD WINAPI MemoryRead(WORD selector, DWORD offset, void* buffer, DWORD count)
{
    using namespace plat;
    Task* task = runningTask(selector);
    if (!task || !buffer || offset >= kDatabaseSize) return 0;
    const DWORD copied = std::min<DWORD>(count, DWORD(kDatabaseSize - offset));
    const TaskDatabase database = databaseOf(*task, offset, offset + copied);
    std::memcpy(buffer, database.data() + offset, copied);
    return copied;
}
