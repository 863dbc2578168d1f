#include "host_applications.h"

#include "desktop_entry.h"
#include "desktop_files.h"
#include "dos_name_rules.h"
#include "exec_line.h"
#include "host_names.h"
#include "host_target.h"
#include "icon_image.h"
#include "icon_lookup.h"
#include "windows_1252.h"
#include "windows_quoting.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <sstream>

namespace plat {
namespace {

namespace fs = std::filesystem;

// The terminal that an entry with Terminal=true runs in.
constexpr std::string_view kTerminal = "xterm";

std::optional<std::string> unescapedKey(const DesktopEntry& entry, std::string_view key)
{
    const std::string* raw = entry.find(key);
    if (!raw) return std::nullopt;
    return unescapedValue(*raw);
}

// The host file of a program: an absolute path as it is, a bare name in the first folder of
// $PATH that holds a program of that name. A relative path with a folder in it names nothing, as
// it would depend on where dorvalet was started.
std::optional<fs::path> findProgram(std::string_view program, const std::vector<fs::path>& path)
{
    const fs::path asGiven(program);
    if (program.find('/') != std::string_view::npos) {
        if (asGiven.is_absolute() && classifyHostTarget(asGiven) == HostTarget::Program)
            return asGiven.lexically_normal();
        return std::nullopt;
    }
    // Normal form, since a Z: path holds no "." or "..": /usr/local/../bin/x is Z:\USR\BIN\X.
    for (const fs::path& folder : path)
        if (classifyHostTarget(folder / asGiven) == HostTarget::Program)
            return (folder / asGiven).lexically_normal();
    return std::nullopt;
}

bool isShownHere(const DesktopEntry& entry)
{
    const std::string* type = entry.find("Type");
    // No desktop is named in OnlyShowIn for this one, so any OnlyShowIn leaves the entry out.
    return type && *type == "Application" && !entry.isTrue("NoDisplay") &&
           !entry.isTrue("Hidden") && !entry.find("OnlyShowIn");
}

// The Z: path that WinExec finds the program by. It must lead back to the program: of
// /usr/bin/HEAD and /usr/bin/head, Z:\USR\BIN\HEAD starts the first, so the second has none.
std::optional<std::string> zPathOf(const fs::path& program)
{
    Disk disk{fs::path()};
    disk.setHostDrive("/");
    const std::optional<DosPath> onZ = hostDosPath(program);
    if (!onZ || disk.locate(*onZ) != program) return std::nullopt;
    return onZ->text();
}

// The WinExec command line of the entry's Exec: the program as a Z: path, the arguments quoted
// as a Windows program's C runtime splits them. Under a terminal, the terminal is the program
// and runs the entry's program by its host path.
std::optional<std::string> commandLineOf(const DesktopEntry& entry,
                                         const HostApplicationFolders& folders)
{
    const std::optional<std::string> exec = unescapedKey(entry, "Exec");
    if (!exec) return std::nullopt;
    std::optional<std::vector<std::string>> words = execWords(*exec);
    if (!words) return std::nullopt;
    const std::optional<fs::path> program = findProgram(words->front(), folders.programs);
    if (!program) return std::nullopt;
    words->front() = program->string();
    if (entry.isTrue("Terminal")) {
        const std::optional<fs::path> terminal = findProgram(kTerminal, folders.programs);
        if (!terminal) return std::nullopt;
        words->insert(words->begin(), {terminal->string(), "-e"});
    }
    std::optional<std::string> programOnZ = zPathOf(words->front());
    if (!programOnZ) return std::nullopt;
    words->front() = std::move(*programOnZ);
    return windowsCommandLine(*words);
}

// Path as a Z: path: "" when the entry has none, nullopt when it names no folder that Z: shows.
std::optional<std::string> workingDirectoryOf(const DesktopEntry& entry)
{
    const std::optional<std::string> path = unescapedKey(entry, "Path");
    if (!path || path->empty()) return std::string();
    if (!fs::path(*path).is_absolute()) return std::nullopt;
    const std::optional<DosPath> onZ = hostDosPath(fs::path(*path).lexically_normal());
    if (!onZ) return std::nullopt;
    return onZ->text();
}

std::vector<fs::path> iconFilesOf(const DesktopEntry& entry, const IconIndex& icons)
{
    const std::optional<std::string> icon = unescapedKey(entry, "Icon");
    return icon ? icons.filesOf(*icon) : std::vector<fs::path>{};
}

std::optional<HostApplication> applicationOf(const DesktopEntry& entry,
                                             const HostApplicationFolders& folders,
                                             const IconIndex& icons)
{
    if (!isShownHere(entry)) return std::nullopt;
    const std::optional<std::string> name = unescapedKey(entry, "Name");
    const std::string title = name ? cp1252FromUtf8(*name) : "";
    if (title.empty()) return std::nullopt;
    if (const std::optional<std::string> tryExec = unescapedKey(entry, "TryExec"))
        if (!findProgram(*tryExec, folders.programs)) return std::nullopt;
    std::optional<std::string> commandLine = commandLineOf(entry, folders);
    std::optional<std::string> workingDirectory = workingDirectoryOf(entry);
    if (!commandLine || !workingDirectory) return std::nullopt;
    return HostApplication{title, std::move(*commandLine), std::move(*workingDirectory),
                           iconFilesOf(entry, icons)};
}

// The entry's text, read no further than one byte past the bound.
std::optional<std::string> contentsOf(const fs::path& file, const HostApplicationWarning& warn)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text;
    char buffer[8192];
    while (text.size() <= kLongestDesktopEntry && in.read(buffer, sizeof buffer).gcount() > 0)
        text.append(buffer, std::size_t(in.gcount()));
    if (in.bad()) return std::nullopt;
    if (text.size() > kLongestDesktopEntry) {
        warn("the desktop entry " + file.string() + " is larger than " +
             std::to_string(kLongestDesktopEntry) + " bytes: its application is left out");
        return std::nullopt;
    }
    return text;
}

// By title as a person reads a list, letters of either case together; then by command line, so
// that the order is the same on every run.
bool comesFirst(const HostApplication& a, const HostApplication& b)
{
    const std::string upperA = upperDos(a.title), upperB = upperDos(b.title);
    if (upperA != upperB) return upperA < upperB;
    if (a.title != b.title) return a.title < b.title;
    return a.commandLine < b.commandLine;
}

} // namespace

void warnOnErrorOutput(const std::string& warning)
{
    std::cerr << "warning: " << warning << '\n';
}

std::vector<HostApplication> readHostApplications(const HostApplicationFolders& folders,
                                                  const HostApplicationWarning& warn)
{
    std::vector<HostApplication> applications;
    const IconIndex icons(folders.iconThemes, folders.pixmaps, kIconSide);
    for (const DesktopFile& file : desktopFiles(folders.entries)) {
        const std::optional<std::string> text = contentsOf(file.file, warn);
        const std::optional<DesktopEntry> entry = text ? readDesktopEntry(*text) : std::nullopt;
        if (!entry) continue;
        if (std::optional<HostApplication> application = applicationOf(*entry, folders, icons))
            applications.push_back(std::move(*application));
    }
    std::sort(applications.begin(), applications.end(), comesFirst);
    return applications;
}

} // namespace plat
