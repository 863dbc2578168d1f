#include "icon_lookup.h"

#include "icon_image.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <optional>

namespace plat {
namespace {

namespace fs = std::filesystem;

// The pixel size of a theme's size folder ("48x48"); nullopt for "scalable", "48x48@2" and the
// like, which hold images of another size or of no size at all.
std::optional<int> sizeOfFolder(const std::string& name)
{
    int width = 0, height = 0;
    const char* end = name.data() + name.size();
    auto [afterWidth, widthError] = std::from_chars(name.data(), end, width);
    if (widthError != std::errc() || afterWidth == end || *afterWidth != 'x') return std::nullopt;
    auto [afterHeight, heightError] = std::from_chars(afterWidth + 1, end, height);
    if (heightError != std::errc() || afterHeight != end || width != height || width <= 0)
        return std::nullopt;
    return width;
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

} // namespace

IconIndex::IconIndex(const std::vector<fs::path>& themes, std::vector<fs::path> pixmaps)
    : pixmaps_(std::move(pixmaps))
{
    for (std::size_t folder = 0; folder < themes.size(); ++folder)
        for (const fs::directory_entry& sizeFolder : entriesOf(themes[folder] / "hicolor"))
            if (const std::optional<int> size = sizeOfFolder(sizeFolder.path().filename()))
                addSizeFolder(sizeFolder.path(), *size, folder);
    const auto nearer = [](const ThemeImage& a, const ThemeImage& b) {
        const int distanceA = std::abs(a.size - kIconSide);
        const int distanceB = std::abs(b.size - kIconSide);
        if (distanceA != distanceB) return distanceA < distanceB;
        if (a.size != b.size) return a.size > b.size;
        if (a.folder != b.folder) return a.folder < b.folder;
        return a.file < b.file;
    };
    for (auto& [name, images] : themeImages_) std::sort(images.begin(), images.end(), nearer);
}

// Each context folder of a size ("apps", "devices", ...) holds images of that size.
void IconIndex::addSizeFolder(const fs::path& sizeFolder, int size, std::size_t folder)
{
    std::error_code error;
    for (const fs::directory_entry& context : entriesOf(sizeFolder))
        for (const fs::directory_entry& file : entriesOf(context.path()))
            if (file.path().extension() == ".png" && file.is_regular_file(error))
                themeImages_[file.path().stem()].push_back({size, folder, file.path()});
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
    const std::string name(asGiven.extension() == ".png" ? asGiven.stem().string() : icon);
    std::vector<fs::path> files;
    if (const auto found = themeImages_.find(name); found != themeImages_.end())
        for (const ThemeImage& image : found->second) files.push_back(image.file);
    for (const fs::path& folder : pixmaps_)
        if (fs::is_regular_file(folder / (name + ".png"), error))
            files.push_back(folder / (name + ".png"));
    return files;
}

} // namespace plat
