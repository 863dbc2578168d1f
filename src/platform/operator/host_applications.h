// The host's applications, as its freedesktop desktop entries describe them, made ready for the
// machine: a title in its character set, a command line for WinExec, a working directory and a
// the files of its icon. On a display Program Manager shows them as a group of their own, made anew
// at each boot and never written into the world's group files.
#pragma once

#include "views.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace plat {

struct HostApplication {
    std::string title;            // its Name, in Windows-1252
    std::string commandLine;      // for WinExec: "Z:\USR\BIN\XTERM -e /usr/bin/vim"
    std::string workingDirectory; // its Path as a Z: path, "" when it has none
    // The files that may hold its icon, best first; an icon is read only when it is shown.
    std::vector<std::filesystem::path> iconFiles;
};

// What reading an application's icon gave: the icon, when a file could be read as one, and why
// a file was refused, naming it ("" when none was).
struct IconReading {
    std::optional<IconImage> icon;
    std::string refusal;
};

// Where the entries, their icons and their programs are looked for. Of entries of one desktop-file
// id, the one in the earliest folder is the application, even when it hides it.
struct HostApplicationFolders {
    std::vector<std::filesystem::path> entries;    // folders of .desktop files, searched below
    std::vector<std::filesystem::path> iconThemes; // folders holding the hicolor theme
    std::vector<std::filesystem::path> pixmaps;    // folders of plain icon files
    std::vector<std::filesystem::path> programs;   // the host's $PATH
};

// The user's folders first ($XDG_DATA_HOME or ~/.local/share), then $XDG_DATA_DIRS (or
// /usr/local/share and /usr/share), /usr/share/pixmaps and the folders of $PATH.
HostApplicationFolders defaultHostApplicationFolders();

// A desktop entry is a few kilobytes (the largest of a desktop, with every translation, some
// tens); a file past this bound is no entry a person made, and is refused unread.
constexpr std::size_t kLongestDesktopEntry = 256 * 1024;

// Told of each entry refused, with the file's name (on the error output unless given).
using HostApplicationWarning = std::function<void(const std::string&)>;
void warnOnErrorOutput(const std::string& warning);

// The applications of the entries in those folders, sorted by title. An entry that is hidden, not
// an application, not for this desktop, broken, or whose program cannot be found is left out;
// one larger than kLongestDesktopEntry too, and `warn` says so.
std::vector<HostApplication>
readHostApplications(const HostApplicationFolders& folders = defaultHostApplicationFolders(),
                     const HostApplicationWarning& warn = warnOnErrorOutput);

} // namespace plat
