/*
 * Cuts a text into lines and picks out those of one section, or all of them when no section is
 * asked for. The helpers work on views into the caller's text; profileLines copies the lines it
 * keeps, so its result does not depend on that text.
 */
#include "profile_lines.h"

#include "arguments.h"

namespace cli {

namespace {

std::vector<std::string_view> splitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        std::size_t end = text.find_first_of("\r\n");
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        // CR LF is removed as one line end; otherwise "a\r\nb" would give an empty line between a
        // and b.
        bool crLf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
        text.remove_prefix(end + (crLf ? 2 : 1));
    }
    return lines;
}

std::string_view trimmed(std::string_view text)
{
    constexpr std::string_view blanks = " \t\x1A";
    std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// The name of a section header line ("[Dorvalet]"), or nullopt for any other line.
std::optional<std::string_view> headerName(std::string_view line)
{
    std::string_view text = trimmed(line);
    std::size_t close = text.find(']');
    if (text.empty() || text.front() != '[' || close == std::string_view::npos) return std::nullopt;
    return trimmed(text.substr(1, close - 1));
}

} // namespace

std::vector<std::string> profileLines(std::string_view text,
                                      std::optional<std::string_view> section)
{
    std::vector<std::string> shown;
    bool inSection = !section;
    bool sectionSeen = false;
    for (std::string_view line : splitLines(text)) {
        if (section) {
            std::optional<std::string_view> name = headerName(line);
            if (name) {
                // Each header decides anew. Once the section has been seen, a second header of
                // that name turns inSection off and its lines are left out.
                inSection = !sectionSeen && equalsIgnoringCase(*name, *section);
                sectionSeen = sectionSeen || inSection;
            }
        }
        if (inSection) shown.emplace_back(line);
    }
    return shown;
}

} // namespace cli
