// Where the icon of a desktop entry's Icon key is: an absolute path as it is, else a name looked
// up in the hicolor theme, then among the plain icon files (PNG images alone; vector images are
// not read).
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace plat {

struct IconFolders {
    const std::vector<std::filesystem::path>& themes;  // folders holding hicolor/
    const std::vector<std::filesystem::path>& pixmaps; // folders of plain icon files
};

// The files that may hold the icon, best first: the theme's images from the size folder nearest
// 32 pixels (of two as near, the larger, as an image scales down better than up; of one size, the
// earlier theme folder's), then the plain icon files, in the order of their folders.
std::vector<std::filesystem::path> iconFiles(std::string_view icon, const IconFolders& folders);

} // namespace plat
