#include "profile_text.h"

namespace plat::profile {

namespace {

constexpr char kEndOfFileMark = '\x1a';

bool isQuote(char c)
{
    return c == '"' || c == '\'';
}

// Two scans of memchr, which looks at many bytes at a time, cost less than one loop over the
// characters, and far less than find_first_of, which calls memchr once for each character.
bool holdsLineBreak(std::string_view text)
{
    return text.find('\r') != std::string_view::npos || text.find('\n') != std::string_view::npos;
}

std::size_t firstNonBlank(std::string_view text, std::size_t from)
{
    while (from < text.size() && isBlank(text[from])) ++from;
    return from;
}

} // namespace

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == kEndOfFileMark;
}

std::string_view trimBlanks(std::string_view text)
{
    std::size_t begin = firstNonBlank(text, 0);
    std::size_t end = text.size();
    while (end > begin && isBlank(text[end - 1])) --end;
    return text.substr(begin, end - begin);
}

std::string foldName(std::string_view name)
{
    std::string folded(trimBlanks(name));
    for (char& c : folded) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return folded;
}

LineReading readLine(std::string_view text)
{
    std::size_t start = firstNonBlank(text, 0);
    if (start == text.size() || text[start] == ';') return {};
    if (text[start] == '[') {
        std::string_view inside = text.substr(start + 1);
        std::size_t close = inside.find(']');
        if (close != std::string_view::npos) inside = inside.substr(0, close);
        return {LineKind::Header, trimBlanks(inside), 0};
    }
    std::size_t equals = text.find('=', start);
    if (equals == std::string_view::npos) return {};
    std::string_view name = trimBlanks(text.substr(start, equals - start));
    // A key without a name could be neither asked for nor listed.
    if (name.empty()) return {};
    return {LineKind::Key, name, firstNonBlank(text, equals + 1)};
}

std::string_view valueOfKeyLine(std::string_view text, std::size_t valueStart)
{
    std::string_view value = trimBlanks(text.substr(valueStart));
    if (value.size() >= 2 && isQuote(value.front()) && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return value;
}

void appendValue(std::string& keyLine, std::string_view value)
{
    // Dropping the old blanks in front of a value that has its own keeps a value written again and
    // again from gathering blanks, and leaves behind the "=" exactly the bytes given.
    if (!value.empty() && isBlank(value.front())) {
        while (!keyLine.empty() && isBlank(keyLine.back())) keyLine.pop_back();
    }
    keyLine.append(value);
}

std::string_view sectionNameProblem(std::string_view trimmedSection)
{
    if (trimmedSection.empty()) return "the section name is empty";
    if (trimmedSection.find(']') != std::string_view::npos)
        return "a section name cannot hold \"]\"";
    if (holdsLineBreak(trimmedSection)) return "a section name cannot hold a line break";
    return {};
}

std::string_view keyNameProblem(std::string_view trimmedKey)
{
    if (trimmedKey.empty()) return "the key name is empty";
    if (trimmedKey.find('=') != std::string_view::npos) return "a key name cannot hold \"=\"";
    if (holdsLineBreak(trimmedKey)) return "a key name cannot hold a line break";
    if (trimmedKey.front() == ';')
        return "a key name cannot begin with \";\", which starts a comment";
    if (trimmedKey.front() == '[')
        return "a key name cannot begin with \"[\", which starts a section";
    return {};
}

std::string_view valueProblem(std::string_view value)
{
    if (holdsLineBreak(value)) return "a value cannot hold a line break";
    return {};
}

} // namespace plat::profile
