// SHELL's ExtractIcon: the first icon of a program file, which Program Manager shows for an
// item. A program of this machine has the icons of the built-in program its file names; a host
// file on drive Z: has what the machine's host icon source finds for it.
#include "loader.h"
#include "resources.h"
#include "state.h"

using namespace plat;

HICON WINAPI ExtractIcon(HINSTANCE, LPCSTR fileName, UINT index)
{
    MachineState& m = machine();
    std::optional<DosPath> path = fileName ? m.disk.parse(fileName) : std::nullopt;
    if (!path || !m.disk.isFile(*path)) return 0;
    if (m.disk.isHostDrive(path->drive)) {
        std::optional<std::filesystem::path> host = m.disk.locate(*path);
        std::optional<IconImage> image =
            host && m.hostIconSource && index == 0 ? m.hostIconSource(*host) : std::nullopt;
        if (!image) return 0;
        HICON icon = m.handles.allocate();
        m.icons[icon] = std::move(*image);
        return icon;
    }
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
        m.icons[icon] = std::move(*image);
        return icon;
    }
    return 0;
}
