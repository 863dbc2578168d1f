/*
 * Reads the text of a desktop entry line by line into a map of its main group's keys. Group
 * headers switch reading on and off, readKeyLine splits the lines between, and a malformed line
 * there rejects the whole text. Values are stored raw; unescapedValue is a separate step for the
 * caller.
 */
#include "desktop_entry.h"

#include <algorithm>

namespace plat {
namespace {

constexpr std::string_view kMainGroup = "[Desktop Entry]";

// Keys should be made of letters, digits and '-', but entries in the wild hold '_', '.' and even
// blanks in the names of their own keys, and other readers take them: only a bracket, which
// would make a locale of it, cannot be in a key.
bool isKeyChar(char c)
{
    return c != '[' && c != ']';
}

std::string_view trimmed(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

struct KeyLine {
    std::string_view key; // empty for a line that is no key=value pair
    bool localised = false;
    std::string_view value;
};

// "Name=Foo", "Name[de]=Foo", blanks allowed around the '='.
KeyLine readKeyLine(std::string_view line)
{
    // The first '=' splits the line, so a value may contain more of them.
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) return {};
    std::string_view key = trimmed(line.substr(0, equals));
    bool localised = false;
    if (const std::size_t bracket = key.find('['); bracket != std::string_view::npos) {
        // The bracket must close the key and hold something: "Name[de]" passes, while "Name[]"
        // fails because 4 + 2 reaches its size of 6.
        if (key.back() != ']' || bracket + 2 >= key.size()) return {};
        localised = true;
        key = key.substr(0, bracket);
    }
    if (key.empty() || !std::all_of(key.begin(), key.end(), isKeyChar)) return {};
    return {key, localised, trimmed(line.substr(equals + 1))};
}

} // namespace

const std::string* DesktopEntry::find(std::string_view key) const
{
    // The map's std::less<> lets a string_view be looked up without building a string. The pointer
    // returned is good only while the entry stays in the map.
    const auto found = keys.find(key);
    return found == keys.end() ? nullptr : &found->second;
}

bool DesktopEntry::isTrue(std::string_view key) const
{
    const std::string* value = find(key);
    // "1" counts as well as "true"; the comparison is case-sensitive.
    return value && (*value == "true" || *value == "1");
}

std::optional<DesktopEntry> readDesktopEntry(std::string_view text)
{
    DesktopEntry entry;
    bool inMain = false, seenMain = false;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        // Without a final newline, end is the size of the text, and min keeps the removal within
        // it.
        text.remove_prefix(std::min(end + 1, text.size()));
        // Takes off the carriage return of a CRLF line end before blanks are trimmed.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        line = trimmed(line);
        if (line.empty() || line.front() == '#') continue;
        if (line.front() == '[') {
            if (line.back() != ']') return std::nullopt;
            inMain = line == kMainGroup;
            if (inMain && seenMain) return std::nullopt;
            seenMain = seenMain || inMain;
            continue;
        }
        // Lines of other groups are skipped unchecked, so only their headers can reject the text.
        if (!inMain) continue;
        const KeyLine keyLine = readKeyLine(line);
        if (keyLine.key.empty()) return std::nullopt;
        // A localised key must be well formed but is not stored. A key given twice keeps its last
        // value.
        if (!keyLine.localised) entry.keys[std::string(keyLine.key)] = keyLine.value;
    }
    if (!seenMain) return std::nullopt;
    return entry;
}

std::string unescapedValue(std::string_view raw)
{
    std::string out;
    out.reserve(raw.size());
    for (std::size_t at = 0; at < raw.size(); ++at) {
        // A backslash at the very end has nothing to escape and is kept.
        if (raw[at] != '\\' || at + 1 == raw.size()) {
            out += raw[at];
            continue;
        }
        // Both characters are consumed together, so an escaped backslash followed by n gives a
        // backslash and an n, not a newline.
        switch (const char next = raw[++at]) {
        case 's': out += ' '; break;
        case 'n': out += '\n'; break;
        case 't': out += '\t'; break;
        case 'r': out += '\r'; break;
        case '\\': out += '\\'; break;
        default: out += '\\', out += next;
        }
    }
    return out;
}

} // namespace plat
