#include "session_script.h"

#include "script_lexer.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace cli {

std::string placeText(const Place& place)
{
    return place.source + ":" + std::to_string(place.line);
}

Script parseScript(std::string_view source, std::string_view text)
{
    Script script;
    int lineNumber = 0;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        Place place{std::string(source), ++lineNumber};
        LexedLine lexed = lexLine(line);
        if (!lexed.error.empty()) {
            script.errors.push_back({place, lexed.error});
            continue;
        }
        if (lexed.words.empty()) continue;
        Step step{place, lexed.text, {}};
        if (std::string error = parseLine(lexed.words, step.parsed); !error.empty())
            script.errors.push_back({place, error});
        else
            script.steps.push_back(std::move(step));
    }
    return script;
}

std::string readScript(const std::filesystem::path& file, Script& script)
{
    std::error_code ignored;
    if (std::filesystem::is_directory(file, ignored))
        return "cannot read the script " + file.string() + ": it is a folder";
    std::ifstream in(file, std::ios::binary);
    if (!in) return "cannot read the script " + file.string() + ": " + std::strerror(errno);
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return "cannot read the script " + file.string() + ": " + std::strerror(errno);
    script = parseScript(file.string(), text.str());
    return "";
}

} // namespace cli
