// The character rules of a profile file: what counts as a blank, how names compare, how one line
// reads (a section header, a key, or neither), and what a name or value may hold when written.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace plat::profile {

// Space, tab and ^Z, the end-of-file mark that DOS editors leave behind.
bool isBlank(char c);
std::string_view trimBlanks(std::string_view text);
// The form under which names are compared: trimmed, A-Z lowered, every other byte as it is.
std::string foldName(std::string_view name);

enum class LineKind { Other, Header, Key };

struct LineReading {
    LineKind kind = LineKind::Other;
    std::string_view name;      // the section or key name, trimmed, as spelled in the line
    std::size_t valueStart = 0; // for a key: where its value begins, past "=" and blanks
};

// Reads one line without its line end. The view in the result points into text.
LineReading readLine(std::string_view text);
// The value of a key line as a caller gets it: trimmed, then one pair of quotes taken off.
std::string_view valueOfKeyLine(std::string_view text, std::size_t valueStart);
// Puts the value behind the "=" of a key line as Windows writes it: raw, so that blanks at its
// edges and a pair of quotes around it are lost again when it is read. keyLine ends where the old
// value began; blanks after the "=" that the line already had stay, unless the value brings
// blanks of its own, which then take their place.
void appendValue(std::string& keyLine, std::string_view value);

// Why writing this name or value would change the structure of the file; empty when it would
// not. Names are checked as they will be written, trimmed.
std::string_view sectionNameProblem(std::string_view trimmedSection);
std::string_view keyNameProblem(std::string_view trimmedKey);
std::string_view valueProblem(std::string_view value);

} // namespace plat::profile
