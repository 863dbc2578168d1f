#include "icon_lookup.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <optional>
#include <sstream>
#include <tuple>

namespace plat {
namespace {

namespace fs = std::filesystem;

// The image formats an icon comes in, in the order an icon theme's lookup tries them.
constexpr std::array<std::string_view, 3> kExtensions = {".png", ".svg", ".xpm"};
// An index.theme larger than this is no theme's: hicolor's own is some 60 KB.
constexpr std::uintmax_t kMostIndexBytes = 1 << 20;

std::optional<int> kindOf(const fs::path& file)
{
    const std::string extension = file.extension().string();
    for (std::size_t kind = 0; kind < kExtensions.size(); ++kind)
        if (extension == kExtensions[kind]) return int(kind);
    return std::nullopt;
}

// The entries of a folder; none when it is missing or cannot be read.
std::vector<fs::directory_entry> entriesOf(const fs::path& folder)
{
    std::vector<fs::directory_entry> entries;
    std::error_code error;
    fs::directory_iterator walk(folder, error);
    for (const fs::directory_iterator end; !error && walk != end; walk.increment(error))
        entries.push_back(*walk);
    return entries;
}

std::optional<std::string> smallFileText(const fs::path& file)
{
    std::error_code error;
    if (!fs::is_regular_file(file, error) || fs::file_size(file, error) > kMostIndexBytes)
        return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    if (!(in && text << in.rdbuf())) return std::nullopt;
    return std::move(text).str();
}

// The theme's directories from the first of its folders with an index.theme; else from the names
// of the folders that its folders hold, two deep ("48x48/apps").
std::vector<ThemeDirectory> directoriesOf(const std::vector<fs::path>& themes)
{
    for (const fs::path& theme : themes)
        if (const std::optional<std::string> text = smallFileText(theme / "hicolor/index.theme"))
            if (std::optional<std::vector<ThemeDirectory>> directories = readThemeIndex(*text))
                return std::move(*directories);
    std::vector<std::string> names;
    std::error_code error;
    for (const fs::path& theme : themes)
        for (const fs::directory_entry& size : entriesOf(theme / "hicolor"))
            for (const fs::directory_entry& context : entriesOf(size.path()))
                if (context.is_directory(error))
                    names.push_back(size.path().filename().string() + "/" +
                                    context.path().filename().string());
    return themeDirectoriesFromNames(std::move(names));
}

} // namespace

IconIndex::IconIndex(const std::vector<fs::path>& themes, std::vector<fs::path> pixmaps, int size)
    : pixmaps_(std::move(pixmaps))
{
    const std::vector<ThemeDirectory> directories = directoriesOf(themes);
    for (std::size_t d = 0; d < directories.size(); ++d)
        for (std::size_t folder = 0; folder < themes.size(); ++folder)
            addDirectory(themes[folder] / "hicolor" / directories[d].name,
                         {sizeDistance(directories[d], size), d, folder, 0, {}});
    const auto better = [](const ThemeImage& a, const ThemeImage& b) {
        return std::tie(a.distance, a.directory, a.folder, a.kind, a.file) <
               std::tie(b.distance, b.directory, b.folder, b.kind, b.file);
    };
    for (auto& [name, images] : themeImages_) std::sort(images.begin(), images.end(), better);
}

void IconIndex::addDirectory(const fs::path& folder, ThemeImage where)
{
    std::error_code error;
    for (const fs::directory_entry& file : entriesOf(folder)) {
        const std::optional<int> kind = kindOf(file.path());
        if (!kind || !file.is_regular_file(error)) continue;
        where.kind = *kind;
        where.file = file.path();
        themeImages_[file.path().stem().string()].push_back(where);
    }
}

std::vector<fs::path> IconIndex::filesOf(std::string_view icon) const
{
    if (icon.empty()) return {};
    const fs::path asGiven(icon);
    std::error_code error;
    // Only a regular file is opened: a pipe or a device named here would hold up the boot.
    if (asGiven.is_absolute())
        return fs::is_regular_file(asGiven, error) ? std::vector<fs::path>{asGiven}
                                                   : std::vector<fs::path>{};
    // A name is a name, never a path: "../x" must not reach outside the icon folders.
    if (icon.find('/') != std::string_view::npos || icon == "." || icon == "..") return {};
    // Some entries give the file's name with its extension, though the name alone is meant.
    const std::string name(kindOf(asGiven) ? asGiven.stem().string() : std::string(icon));
    std::vector<fs::path> files;
    if (const auto found = themeImages_.find(name); found != themeImages_.end())
        for (const ThemeImage& image : found->second) files.push_back(image.file);
    for (const fs::path& folder : pixmaps_)
        for (std::string_view extension : kExtensions)
            if (const fs::path file = folder / (name + std::string(extension));
                fs::is_regular_file(file, error))
                files.push_back(file);
    return files;
}

} // namespace plat
