#include "desktop_files.h"

#include <algorithm>
#include <set>

namespace plat {
namespace {

namespace fs = std::filesystem;

std::string idOf(const fs::path& relative)
{
    std::string id = relative.generic_string();
    std::replace(id.begin(), id.end(), '/', '-');
    return id;
}

// The folder's entry files, sorted by path, so that the choice between two files of one id
// (a-b.desktop and a/b.desktop) is the same on every run.
std::vector<fs::path> entryFilesBelow(const fs::path& folder)
{
    std::vector<fs::path> files;
    std::error_code error, notAFile;
    fs::recursive_directory_iterator walk(folder, fs::directory_options::skip_permission_denied,
                                          error);
    for (const fs::recursive_directory_iterator end; !error && walk != end; walk.increment(error))
        if (walk->path().extension() == ".desktop" && walk->is_regular_file(notAFile))
            files.push_back(walk->path());
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace

std::vector<DesktopFile> desktopFiles(const std::vector<fs::path>& folders)
{
    std::vector<DesktopFile> found;
    std::set<std::string> ids;
    for (const fs::path& folder : folders)
        for (fs::path& file : entryFilesBelow(folder)) {
            std::string id = idOf(file.lexically_relative(folder));
            if (ids.insert(id).second) found.push_back({std::move(id), std::move(file)});
        }
    return found;
}

} // namespace plat
