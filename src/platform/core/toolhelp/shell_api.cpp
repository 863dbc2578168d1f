// SHELL's ExtractIcon: the first icon of a program file, which Program Manager shows for an
// item. A program of this machine has the icons of the built-in program its file names.
#include "kernel_state.h"
#include "loader.h"
#include "resources.h"
#include "user_state.h"

using namespace plat;

HICON WINAPI ExtractIcon(HINSTANCE, LPCSTR fileName, UINT index)
{
    KernelState& m = kernelState();
    UserState& user = userState();
    std::optional<DosPath> path = fileName ? m.disk.parse(fileName) : std::nullopt;
    if (!path || !m.disk.isFile(*path)) return 0;
    // A host file has no icons of its own: a host application's comes with it, by
    // ExtractHostApplicationIcon.
    if (m.disk.isHostDrive(path->drive)) return 0;
    std::string contents;
    if (m.disk.readFile(*path, contents) != DiskError::None) return 0;
    std::optional<ProgramFile> file = parseProgramFile(contents);
    if (!file) return HICON(1);
    LPRESOURCETABLE table = nullptr;
    std::string builtin = file->value("builtin");
    for (const BuiltinProgram& program : m.builtins)
        if (!builtin.empty() && equalFolded(program.name, builtin)) table = program.resources;
    UINT seen = 0;
    for (const RESOURCEENTRY* entry = table; entry && entry->type; ++entry) {
        if (entry->type != RT_GROUP_ICON || seen++ != index) continue;
        std::optional<IconImage> image = decodeIconGroup(table, entry->name);
        if (!image) break;
        HICON icon = m.handles.allocate();
        if (!icon) return 0; // the handle table is full
        user.icons[icon] = std::move(*image);
        return icon;
    }
    return 0;
}
