// KERNEL's calls besides WinExec, the two MS-DOS services, and the profile functions.
#include "host_files.h"
#include "kernel_state.h"

#include <algorithm>
#include <cstring>

using namespace plat;

namespace {

// Copies text into a caller's buffer of size bytes, cut to size - 1 and NUL-terminated.
int copyOut(std::string_view text, LPSTR buffer, int size)
{
    if (!buffer || size <= 0) return 0;
    std::size_t count = std::min(text.size(), std::size_t(size - 1));
    std::memcpy(buffer, text.data(), count);
    buffer[count] = '\0';
    return int(count);
}

// Windows' directory calls give the length needed, without copying, when the buffer is short.
UINT copyDirectory(const std::string& directory, LPSTR buffer, UINT size)
{
    if (!buffer || directory.size() + 1 > size) return UINT(directory.size() + 1);
    std::memcpy(buffer, directory.c_str(), directory.size() + 1);
    return UINT(directory.size());
}

} // namespace

DWORD WINAPI GetVersion(void)
{
    const MachineSettings& s = kernelState().settings;
    // The low word is Windows' version (major in the low byte), the high word MS-DOS 5.00's.
    return DWORD(BYTE(s.versionMajor)) | (DWORD(BYTE(s.versionMinor)) << 8) | (0x0500u << 16);
}

int WINAPI GetModuleFileName(HINSTANCE module, LPSTR buffer, int size)
{
    Module* found = kernelState().modules.byHandle(module);
    if (!found) {
        copyOut("", buffer, size);
        return 0;
    }
    return copyOut(found->path, buffer, size);
}

HMODULE WINAPI GetModuleHandle(LPCSTR moduleName)
{
    if (!moduleName) return 0;
    KernelState& m = kernelState();
    if (Module* module = m.modules.byPath(moduleName)) return module->handle;
    // A bare module name matches the base name of a loaded module's file.
    std::string wanted = upperCased(moduleName);
    for (const auto& task : m.scheduler->tasks()) {
        if (!task->module) continue;
        std::string path = task->module->path;
        std::string base = path.substr(path.find_last_of('\\') + 1);
        base = base.substr(0, base.find('.'));
        if (base == wanted) return task->module->handle;
    }
    return 0;
}

HINSTANCE WINAPI LoadLibrary(LPCSTR fileName)
{
    KernelState& m = kernelState();
    Task* task = currentTask();
    DiskError error = DiskError::None;
    std::optional<DosPath> path = fileName ? m.disk.parse(fileName, &error) : std::nullopt;
    if (!path) return 2;
    if (!m.disk.locate(*path, &error) || !m.disk.isFile(*path))
        return error == DiskError::PathNotFound ? 3 : 2;
    Module* module = m.modules.load(path->text(), nullptr, true, false);
    if (!module) return 0; // out of memory, as Windows says when it has no selector left
    if (!module->library) return 11;
    ++module->libraryLoads;
    if (task) task->libraries.push_back(module->libraryInstance);
    return module->libraryInstance;
}

void WINAPI FreeLibrary(HINSTANCE library)
{
    KernelState& m = kernelState();
    Module* module = m.modules.byHandle(library);
    if (!module || !module->library || module->libraryLoads == 0) return;
    --module->libraryLoads;
    if (Task* task = currentTask()) {
        auto at = std::find(task->libraries.begin(), task->libraries.end(), library);
        if (at != task->libraries.end()) task->libraries.erase(at);
    }
    m.modules.releaseIfUnused(*module);
}

UINT WINAPI GetWindowsDirectory(LPSTR buffer, UINT size)
{
    return copyDirectory(kernelState().windowsDirectory(), buffer, size);
}

UINT WINAPI GetSystemDirectory(LPSTR buffer, UINT size)
{
    return copyDirectory(kernelState().systemDirectory(), buffer, size);
}

// The machine needs no thunks: a procedure instance is the procedure itself.
FARPROC WINAPI MakeProcInstance(FARPROC proc, HINSTANCE)
{
    return proc;
}
void WINAPI FreeProcInstance(FARPROC) {}

HFILE WINAPI _lopen(LPCSTR path, int)
{
    KernelState& m = kernelState();
    std::optional<DosPath> parsed = path ? m.disk.parse(path) : std::nullopt;
    std::unique_ptr<HostFileReader> reader;
    if (!parsed || m.disk.openFile(*parsed, reader) != DiskError::None) return HFILE_ERROR;
    OpenFile file;
    file.reader = std::move(reader);
    HFILE handle = m.handles.allocate();
    if (!handle) return HFILE_ERROR;
    m.files[handle] = std::move(file);
    return handle;
}

UINT WINAPI _lread(HFILE handle, LPVOID buffer, UINT count)
{
    KernelState& m = kernelState();
    auto found = m.files.find(handle);
    if (found == m.files.end() || !buffer) return UINT(-1);
    OpenFile& file = found->second;
    if (file.reader) {
        const std::optional<std::size_t> read = file.reader->read(buffer, count);
        return read ? UINT(*read) : UINT(-1);
    }
    std::size_t available = file.contents.size() - file.position;
    std::size_t taken = std::min<std::size_t>(count, available);
    std::memcpy(buffer, file.contents.data() + file.position, taken);
    file.position += taken;
    return UINT(taken);
}

HFILE WINAPI _lclose(HFILE handle)
{
    KernelState& m = kernelState();
    auto found = m.files.find(handle);
    if (found == m.files.end()) return HFILE_ERROR;
    // A file made by _lcreat reaches the disk whole now, or not at all.
    DiskError error = DiskError::None;
    if (found->second.writeTo)
        error = m.disk.writeFile(*found->second.writeTo, found->second.contents);
    m.files.erase(found);
    m.handles.release(handle);
    return error == DiskError::None ? 0 : HFILE_ERROR;
}

DWORD WINAPI GetTickCount(void)
{
    return DWORD(kernelState().clock);
}

namespace {

// Each task keeps its own current directory, as Windows keeps it in the task's database.
void noteTaskDirectory()
{
    if (Task* task = currentTask()) task->currentDirectory = kernelState().disk.currentDirectory();
}

} // namespace

int WINAPI DosSelectDisk(int drive)
{
    const int drives = kernelState().disk.selectDisk(drive);
    noteTaskDirectory();
    return drives;
}

int WINAPI DosChangeDirectory(LPCSTR path)
{
    if (!path) return 3;
    const int result = kernelState().disk.changeDirectory(path) == DiskError::None ? 0 : 3;
    noteTaskDirectory();
    return result;
}

int WINAPI GetProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, int size)
{
    return kernelState().profile.getString(section, key, defaultValue, buffer, size);
}

UINT WINAPI GetProfileInt(LPCSTR section, LPCSTR key, int defaultValue)
{
    return UINT(kernelState().profile.getInt(section, key, defaultValue));
}

BOOL WINAPI WriteProfileString(LPCSTR section, LPCSTR key, LPCSTR value)
{
    return kernelState().profile.writeString(section, key, value) ? TRUE : FALSE;
}
