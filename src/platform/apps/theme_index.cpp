#include "theme_index.h"

#include <algorithm>
#include <charconv>
#include <map>

namespace plat {
namespace {

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

std::optional<int> numberOf(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

using Groups = std::map<std::string, std::map<std::string, std::string>, std::less<>>;

// Every group's keys; a line that is no header and no key=value is passed over, as a theme is
// read for what it offers, not judged.
Groups groupsOf(std::string_view text)
{
    Groups groups;
    std::map<std::string, std::string>* group = nullptr;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = trimmed(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
        if (line.empty() || line.front() == '#') continue;
        if (line.front() == '[' && line.back() == ']') {
            group = &groups[std::string(line.substr(1, line.size() - 2))];
            continue;
        }
        const std::size_t equals = line.find('=');
        if (group && equals != std::string_view::npos)
            (*group)[std::string(trimmed(line.substr(0, equals)))] =
                std::string(trimmed(line.substr(equals + 1)));
    }
    return groups;
}

std::optional<ThemeDirectory> directoryOf(const std::string& name,
                                          const std::map<std::string, std::string>& keys)
{
    const auto number = [&](const char* key) -> std::optional<int> {
        const auto found = keys.find(key);
        return found == keys.end() ? std::nullopt : numberOf(found->second);
    };
    if (number("Scale").value_or(1) != 1) return std::nullopt;
    const std::optional<int> size = number("Size");
    if (!size) return std::nullopt;
    ThemeDirectory directory{name, ThemeDirectoryType::Threshold, *size, *size, *size, 2};
    if (const auto type = keys.find("Type"); type != keys.end()) {
        if (type->second == "Fixed") directory.type = ThemeDirectoryType::Fixed;
        if (type->second == "Scalable") directory.type = ThemeDirectoryType::Scalable;
    }
    directory.minSize = number("MinSize").value_or(*size);
    directory.maxSize = number("MaxSize").value_or(*size);
    directory.threshold = number("Threshold").value_or(2);
    return directory;
}

// The pixel size of a folder named as sizes are ("48x48"); nullopt for any other name.
std::optional<int> sizeOfName(std::string_view name)
{
    const std::size_t x = name.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    const std::optional<int> width = numberOf(name.substr(0, x));
    const std::optional<int> height = numberOf(name.substr(x + 1));
    if (!width || !height || *width != *height || *width == 0) return std::nullopt;
    return width;
}

} // namespace

std::optional<std::vector<ThemeDirectory>> readThemeIndex(std::string_view text)
{
    const Groups groups = groupsOf(text);
    const auto theme = groups.find("Icon Theme");
    if (theme == groups.end()) return std::nullopt;
    const auto list = theme->second.find("Directories");
    if (list == theme->second.end()) return std::nullopt;
    std::vector<ThemeDirectory> directories;
    std::string_view rest = list->second;
    while (!rest.empty()) {
        const std::size_t comma = std::min(rest.find(','), rest.size());
        const std::string name(trimmed(rest.substr(0, comma)));
        rest.remove_prefix(std::min(comma + 1, rest.size()));
        const auto group = groups.find(name);
        if (group == groups.end()) continue;
        if (std::optional<ThemeDirectory> directory = directoryOf(name, group->second))
            directories.push_back(std::move(*directory));
    }
    return directories;
}

std::vector<ThemeDirectory> themeDirectoriesFromNames(std::vector<std::string> names)
{
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    std::vector<ThemeDirectory> sized, scalable;
    for (const std::string& name : names) {
        const std::string_view first = std::string_view(name).substr(0, name.find('/'));
        if (first == "scalable")
            scalable.push_back({name, ThemeDirectoryType::Scalable, 128, 1, 512, 2});
        else if (const std::optional<int> size = sizeOfName(first))
            sized.push_back({name, ThemeDirectoryType::Threshold, *size, *size, *size, 2});
    }
    std::stable_sort(
        sized.begin(), sized.end(),
        [](const ThemeDirectory& a, const ThemeDirectory& b) { return a.size < b.size; });
    sized.insert(sized.end(), scalable.begin(), scalable.end());
    return sized;
}

int sizeDistance(const ThemeDirectory& directory, int size)
{
    switch (directory.type) {
    case ThemeDirectoryType::Fixed: return std::abs(directory.size - size);
    case ThemeDirectoryType::Scalable:
        if (size < directory.minSize) return directory.minSize - size;
        if (size > directory.maxSize) return size - directory.maxSize;
        return 0;
    case ThemeDirectoryType::Threshold:
        if (size < directory.size - directory.threshold) return directory.minSize - size;
        if (size > directory.size + directory.threshold) return size - directory.maxSize;
        return 0;
    }
    return 0;
}

} // namespace plat
