// Where the icon of a desktop entry's Icon key is, as freedesktop icon themes are looked up,
// here in the hicolor theme: an absolute path as it is; a name in the theme's
// directory that matches the size the icon is shown at, else in the one nearest it, each
// directory looked for in every theme folder (the user's first) as PNG, SVG, then XPM; then among
// the plain icon files.
#pragma once

#include "theme_index.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// The theme's images by name, listed once for all the entries of one reading: a theme holds a
// few hundred directories, and looking in each of them for each entry costs far more.
class IconIndex {
  public:
    IconIndex(const std::vector<std::filesystem::path>& themes,
              std::vector<std::filesystem::path> pixmaps, int size);

    // The files that may hold the icon, best first: the theme's images by their directories'
    // distance from the size (the directories' order, then the theme folders' and PNG, SVG, XPM
    // among equals), then the plain icon files.
    std::vector<std::filesystem::path> filesOf(std::string_view icon) const;

  private:
    struct ThemeImage {
        int distance = 0;
        std::size_t directory = 0; // its place in the theme's directories
        std::size_t folder = 0;    // which theme folder it came from
        int kind = 0;              // PNG, SVG, XPM
        std::filesystem::path file;
    };
    // The images of one directory of one theme folder, each at the place `where` gives.
    void addDirectory(const std::filesystem::path& folder, ThemeImage where);

    std::map<std::string, std::vector<ThemeImage>, std::less<>> themeImages_; // best first
    std::vector<std::filesystem::path> pixmaps_;
};

} // namespace plat
