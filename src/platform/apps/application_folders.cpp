/*
 * Turns environment values into the lists of folders to search, the user's own before the
 * system's. The result holds its own paths, so the environment's strings are needed only during
 * the call.
 */
#include "application_folders.h"

#include "host_command.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace plat {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> absoluteFolders(const char* list)
{
    std::vector<fs::path> folders;
    std::string_view rest = list ? list : "";
    while (!rest.empty()) {
        // For "/a::/b" the pieces are "/a", an empty one, which is not absolute and so is skipped,
        // and "/b". The min calls handle the last piece, which has no colon after it.
        const std::size_t colon = std::min(rest.find(':'), rest.size());
        const fs::path folder(rest.substr(0, colon));
        if (folder.is_absolute()) folders.push_back(folder);
        rest.remove_prefix(std::min(colon + 1, rest.size()));
    }
    return folders;
}

} // namespace

HostApplicationFolders applicationFoldersFrom(const ApplicationEnvironment& environment)
{
    const fs::path dataHome = environment.dataHome && fs::path(environment.dataHome).is_absolute()
                                  ? fs::path(environment.dataHome)
                                  : environment.home / ".local/share";
    std::vector<fs::path> dataDirs = absoluteFolders(environment.dataDirs);
    // The defaults also apply when the list is set but holds no absolute folder.
    if (dataDirs.empty()) dataDirs = {"/usr/local/share", "/usr/share"};

    HostApplicationFolders folders;
    // Order matters to a search that takes the first match, as desktopFiles does for files with
    // the same id.
    folders.entries.push_back(dataHome / "applications");
    folders.iconThemes = {environment.home / ".icons", dataHome / "icons"};
    for (const fs::path& dataDir : dataDirs) {
        folders.entries.push_back(dataDir / "applications");
        folders.iconThemes.push_back(dataDir / "icons");
    }
    folders.pixmaps = {"/usr/share/pixmaps"};
    folders.programs = absoluteFolders(environment.path);
    return folders;
}

HostApplicationFolders defaultHostApplicationFolders()
{
    // getenv returns null for an unset variable, which counts as no value.
    return applicationFoldersFrom({std::getenv("XDG_DATA_HOME"), std::getenv("XDG_DATA_DIRS"),
                                   std::getenv("PATH"), userHomeFolder()});
}

} // namespace plat
