// One desktop entry file read as its [Desktop Entry] group: the keys without a locale and their
// values as they stand in the file, and the rules of the values' types.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace plat {

struct DesktopEntry {
    std::map<std::string, std::string, std::less<>> keys; // values not yet unescaped

    const std::string* find(std::string_view key) const;
    bool isTrue(std::string_view key) const; // a boolean key set to "true"
};

// The [Desktop Entry] group of a file's text; nullopt when the file has none, or when a line of
// it is neither blank, a comment, a group header nor a key=value pair, or it comes twice: a file
// that a reader cannot be sure of is better left out than half understood.
std::optional<DesktopEntry> readDesktopEntry(std::string_view text);

// A value of type string with its escapes undone: \s, \n, \t, \r and \\. Any other backslash is
// kept with the character after it, since Exec gives some of them a meaning of its own.
std::string unescapedValue(std::string_view raw);

} // namespace plat
