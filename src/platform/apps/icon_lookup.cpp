#include "icon_lookup.h"

#include "icon_image.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <optional>

namespace plat {
namespace {

namespace fs = std::filesystem;

struct ThemeImage {
    int size = 0;
    std::size_t folder = 0; // which theme folder it came from
    fs::path file;
};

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

// Every hicolor/SIZE/CONTEXT/NAME.png of the theme folders.
std::vector<ThemeImage> themeImages(const std::string& fileName, const IconFolders& folders)
{
    std::vector<ThemeImage> images;
    std::error_code error;
    for (std::size_t folder = 0; folder < folders.themes.size(); ++folder) {
        for (const fs::directory_entry& sizeFolder :
             fs::directory_iterator(folders.themes[folder] / "hicolor", error)) {
            const std::optional<int> size = sizeOfFolder(sizeFolder.path().filename().string());
            if (!size) continue;
            for (const fs::directory_entry& context : fs::directory_iterator(sizeFolder, error)) {
                const fs::path file = context.path() / fileName;
                if (fs::is_regular_file(file, error)) images.push_back({*size, folder, file});
            }
        }
    }
    return images;
}

bool nearerToIconSide(const ThemeImage& a, const ThemeImage& b)
{
    const int distanceA = std::abs(a.size - kIconSide), distanceB = std::abs(b.size - kIconSide);
    if (distanceA != distanceB) return distanceA < distanceB;
    if (a.size != b.size) return a.size > b.size;
    if (a.folder != b.folder) return a.folder < b.folder;
    return a.file < b.file;
}

} // namespace

std::vector<fs::path> iconFiles(std::string_view icon, const IconFolders& folders)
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
    const std::string fileName = name + ".png";
    std::vector<ThemeImage> images = themeImages(fileName, folders);
    std::sort(images.begin(), images.end(), nearerToIconSide);
    std::vector<fs::path> files;
    for (ThemeImage& image : images) files.push_back(std::move(image.file));
    for (const fs::path& folder : folders.pixmaps)
        if (fs::is_regular_file(folder / fileName, error)) files.push_back(folder / fileName);
    return files;
}

} // namespace plat
