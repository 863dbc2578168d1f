// The file calls of KERNEL that write: a file made by _lcreat is kept in memory and written whole
// when it is closed, so that a program that fails halfway leaves the old file as it was.
#include "kernel_state.h"

using namespace plat;

HFILE WINAPI _lcreat(LPCSTR path, int)
{
    KernelState& m = kernelState();
    std::optional<DosPath> parsed = path ? m.disk.parse(path) : std::nullopt;
    if (!parsed || parsed->parts.empty() || m.disk.isHostDrive(parsed->drive)) return HFILE_ERROR;
    if (m.disk.isDirectory(*parsed)) return HFILE_ERROR;
    std::optional<DosPath> folder = m.disk.parse(parsed->directoryText());
    if (!folder || !m.disk.isDirectory(*folder)) return HFILE_ERROR;
    OpenFile file;
    file.writeTo = *parsed;
    HFILE handle = m.handles.allocate();
    m.files[handle] = std::move(file);
    return handle;
}

UINT WINAPI _lwrite(HFILE handle, LPCSTR buffer, UINT count)
{
    KernelState& m = kernelState();
    auto found = m.files.find(handle);
    if (found == m.files.end() || !found->second.writeTo || (!buffer && count)) return UINT(-1);
    found->second.contents.append(buffer, count);
    return count;
}
