// The directories of an icon theme, as its index.theme describes them (a freedesktop icon
// theme's own file): each one's size, and how an icon of another size may come from it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

enum class ThemeDirectoryType { Fixed, Scalable, Threshold };

struct ThemeDirectory {
    std::string name; // below the theme's folder: "48x48/apps", "scalable/apps"
    ThemeDirectoryType type = ThemeDirectoryType::Threshold;
    int size = 0;
    int minSize = 0;
    int maxSize = 0;
    int threshold = 2;
    friend bool operator==(const ThemeDirectory&, const ThemeDirectory&) = default;
};

// The directories of the Directories key, in its order, with the keys of their groups; a
// directory of a scale other than 1 (icons for screens of twice the density) is left out, as is
// one without a Size. nullopt when the text has no [Icon Theme] group with Directories.
std::optional<std::vector<ThemeDirectory>> readThemeIndex(std::string_view text);

// The directories of a theme without an index.theme, from the names of its folders: "48x48/apps"
// is a directory of 48 pixels within the default threshold, "scalable/apps" one of any size. The
// sized ones come first, the smaller first, then the scalable ones, each kind by name.
std::vector<ThemeDirectory> themeDirectoriesFromNames(std::vector<std::string> names);

// How far an icon of the directory is from the size wanted: 0 when the directory matches it.
int sizeDistance(const ThemeDirectory& directory, int size);

} // namespace plat
