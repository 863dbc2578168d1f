/*
 * Joins argv into one line by converting and quoting each argument, and splits such a line in one
 * pass with a single index. The splitter works on Windows-1252 bytes and converts an argument to
 * UTF-8 once it is complete.
 */
#include "command_tail.h"

#include "windows_1252.h"
#include "windows_quoting.h"

namespace plat {
namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

} // namespace

std::optional<std::string> joinCommandTail(const std::vector<std::string>& arguments)
{
    std::string tail;
    for (const std::string& argument : arguments) {
        std::optional<std::string> written = cp1252FromUtf8Strict(argument);
        if (!written) return std::nullopt;
        if (!tail.empty()) tail += ' ';
        tail += quotedWindowsArgument(*written);
    }
    return tail;
}

std::vector<std::string> splitCommandTail(std::string_view tail)
{
    std::vector<std::string> arguments;
    std::size_t at = 0;
    while (true) {
        while (at < tail.size() && isBlank(tail[at])) ++at;
        if (at == tail.size()) break;
        std::string argument;
        bool quoted = false;
        while (at < tail.size() && (quoted || !isBlank(tail[at]))) {
            std::size_t backslashes = 0;
            while (at < tail.size() && tail[at] == '\\') ++backslashes, ++at;
            if (at == tail.size() || tail[at] != '"') {
                argument.append(backslashes, '\\');
                // The blank test is repeated because the run of backslashes may have ended at a
                // blank, which closes an unquoted argument.
                if (at < tail.size() && (quoted || !isBlank(tail[at]))) argument += tail[at++];
                continue;
            }
            // Three backslashes and a quote give one backslash and a plain quote; two give one
            // backslash and a quote that opens or closes a group.
            argument.append(backslashes / 2, '\\');
            if (backslashes % 2 == 1) {
                argument += '"';
            } else if (quoted && at + 1 < tail.size() && tail[at + 1] == '"') {
                argument += '"';
                ++at;
            } else {
                quoted = !quoted;
            }
            ++at;
        }
        // An argument of two quotes alone is kept, as an empty string.
        arguments.push_back(utf8FromCp1252(argument));
    }
    return arguments;
}

} // namespace plat
