/*
 * Quotes arguments one by one and joins them, holding back each run of backslashes until what
 * follows shows whether it must be doubled.
 */
#include "windows_quoting.h"

namespace plat {

std::string quotedWindowsArgument(std::string_view argument)
{
    if (!argument.empty() && argument.find_first_of(" \t\n\v\"") == std::string_view::npos)
        return std::string(argument);
    std::string out = "\"";
    std::size_t backslashes = 0;
    for (const char c : argument) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        // Backslashes count only before a quote: there they are doubled, and one more escapes it.
        out.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
        backslashes = 0;
        out += c;
    }
    out.append(2 * backslashes, '\\');
    out += '"';
    return out;
}

std::string windowsCommandLine(const std::vector<std::string>& arguments)
{
    std::string line;
    for (const std::string& argument : arguments) {
        // An empty argument adds two quotes, so line is empty only before the first.
        if (!line.empty()) line += ' ';
        line += quotedWindowsArgument(argument);
    }
    return line;
}

} // namespace plat
