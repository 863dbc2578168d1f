/*
 * Converts between path text and lists of DOS names. appendDosParts adds to the list it is given,
 * so a caller resolves a relative path by appending the current directory first; the texts of a
 * DosPath are put together again by joinDosParts.
 */
#include "dos_names.h"
#include "disk.h"

#include <algorithm>

namespace plat {

bool appendDosParts(std::string_view text, std::vector<std::string>& parts)
{
    while (!text.empty()) {
        auto end = std::find_if(text.begin(), text.end(), isDosSeparator);
        std::string_view name = text.substr(0, std::size_t(end - text.begin()));
        text.remove_prefix(name.size() + (end == text.end() ? 0 : 1));
        if (name.empty() || name == ".") continue;
        if (name == "..") {
            // Parts that were there before the call count too: "..\GAMES" onto APPS leaves GAMES.
            // On false, parts keeps whatever was done so far.
            if (parts.empty()) return false;
            parts.pop_back();
            continue;
        }
        if (!isValidDosName(name)) return false;
        parts.push_back(upperDos(name));
    }
    return true;
}

std::string joinDosParts(const std::vector<std::string>& parts, std::size_t count)
{
    std::string joined;
    for (std::size_t i = 0; i < count && i < parts.size(); ++i) {
        if (i > 0) joined += '\\';
        joined += parts[i];
    }
    return joined;
}

std::string DosPath::text() const
{
    return std::string{drive, ':', '\\'} + joinDosParts(parts, parts.size());
}

std::string DosPath::directoryText() const
{
    // At the root, size() - 1 would wrap round to a huge count, hence the test for empty.
    return std::string{drive, ':', '\\'} +
           joinDosParts(parts, parts.empty() ? 0 : parts.size() - 1);
}

std::string DosPath::fileName() const
{
    return parts.empty() ? std::string() : parts.back();
}

} // namespace plat
