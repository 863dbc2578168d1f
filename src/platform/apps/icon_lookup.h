// Where the icon of a desktop entry's Icon key is: an absolute path as it is, else a name looked
// up in the hicolor theme, then among the plain icon files (PNG images alone; vector images are
// not read).
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// The theme's PNG images by name, listed once for all the entries of one reading: a theme holds
// a few hundred folders, and looking in each of them for each entry costs far more.
class IconIndex {
  public:
    IconIndex(const std::vector<std::filesystem::path>& themes,
              std::vector<std::filesystem::path> pixmaps);

    // The files that may hold the icon, best first: the theme's images from the size folder
    // nearest 32 pixels (of two as near, the larger, as an image scales down better than up; of
    // one size, the earlier theme folder's), then the plain icon files, in their folders' order.
    std::vector<std::filesystem::path> filesOf(std::string_view icon) const;

  private:
    struct ThemeImage {
        int size = 0;
        std::size_t folder = 0; // which theme folder it came from
        std::filesystem::path file;
    };
    void addSizeFolder(const std::filesystem::path& sizeFolder, int size, std::size_t folder);

    std::map<std::string, std::vector<ThemeImage>, std::less<>> themeImages_; // best first
    std::vector<std::filesystem::path> pixmaps_;
};

} // namespace plat
