// Fuzz target: a desktop entry file of any bytes, read as the host's applications read it.
//
// The file either is broken or gives its keys, each with a name and a value that a key line can
// hold. Its Exec either is broken or gives words, the first of them a program; those words, joined
// into a Windows command line, split again by the rules of a Windows program's C runtime into the
// very same words. The title is Windows-1252 without control characters.
#include "desktop_entry.h"
#include "exec_line.h"
#include "windows_1252.h"
#include "windows_quoting.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

[[noreturn]] void fail(const std::string& what)
{
    std::fprintf(stderr, "desktop_entry_fuzz: %s\n", what.c_str());
    std::abort();
}

void require(bool holds, const std::string& what)
{
    if (!holds) fail(what);
}

// How a Windows C runtime splits its command line: blanks part arguments outside quotes; 2n
// backslashes before a quote are n and the quote opens or closes, 2n+1 are n and a plain quote;
// other backslashes are plain.
std::vector<std::string> splitAsWindowsDoes(std::string_view line)
{
    std::vector<std::string> arguments;
    std::size_t at = 0;
    while (true) {
        while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
        if (at == line.size()) return arguments;
        std::string argument;
        bool quoted = false;
        while (at < line.size() && (quoted || (line[at] != ' ' && line[at] != '\t'))) {
            std::size_t backslashes = 0;
            while (at < line.size() && line[at] == '\\') ++backslashes, ++at;
            if (at < line.size() && line[at] == '"') {
                argument.append(backslashes / 2, '\\');
                if (backslashes % 2)
                    argument += '"';
                else
                    quoted = !quoted;
                ++at;
            } else {
                argument.append(backslashes, '\\');
                if (at < line.size() && (quoted || (line[at] != ' ' && line[at] != '\t')))
                    argument += line[at++];
            }
        }
        arguments.push_back(std::move(argument));
    }
}

void checkKeys(const plat::DesktopEntry& entry)
{
    for (const auto& [key, value] : entry.keys) {
        require(!key.empty() && key.find_first_of("=[]\n") == std::string::npos,
                "a key that no key line holds: '" + key + "'");
        require(value.find('\n') == std::string::npos, "a value of two lines under " + key);
        require(value.empty() || (value.front() != ' ' && value.back() != ' '),
                "a value with its blanks kept under " + key);
    }
}

void checkExec(const std::string& exec)
{
    const std::optional<std::vector<std::string>> words = plat::execWords(exec);
    if (!words) return;
    require(!words->empty() && !words->front().empty(), "words without a program: " + exec);
    // Newlines and vertical tabs part nothing on Windows but are quoted all the same; the check
    // is that each word comes back whole.
    const std::string line = plat::windowsCommandLine(*words);
    require(splitAsWindowsDoes(line) == *words, "the command line splits otherwise: " + line);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<plat::DesktopEntry> entry = plat::readDesktopEntry(text);
    // The bytes as an Exec line too, so that every input reaches the command line's rules.
    checkExec(plat::unescapedValue(text));
    if (!entry) return 0;
    checkKeys(*entry);
    if (const std::string* exec = entry->find("Exec")) checkExec(plat::unescapedValue(*exec));
    if (const std::string* name = entry->find("Name"))
        for (unsigned char c : plat::cp1252FromUtf8(plat::unescapedValue(*name)))
            require(c >= 0x20 && c != 0x7F, "a control character in a title");
    return 0;
}
