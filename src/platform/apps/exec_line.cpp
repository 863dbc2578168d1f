#include "exec_line.h"

namespace plat {
namespace {

constexpr std::string_view kFieldCodes = "fFuUdDnNickvm";

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n';
}

bool isQuotedEscape(char c)
{
    return c == '"' || c == '`' || c == '$' || c == '\\';
}

struct Word {
    std::string text;
    bool quoted = false;     // some part stood in quotes, so even an empty word is one
    bool fieldCodes = false; // some field code was dropped from it
};

// Drops the field codes of one unquoted word; false for a '%' that begins none.
bool dropFieldCodes(Word& word)
{
    std::string out;
    for (std::size_t at = 0; at < word.text.size(); ++at) {
        if (word.text[at] != '%') {
            out += word.text[at];
            continue;
        }
        if (++at == word.text.size()) return false;
        const char code = word.text[at];
        if (code == '%')
            out += '%';
        else if (kFieldCodes.find(code) != std::string_view::npos)
            word.fieldCodes = true;
        else
            return false;
    }
    word.text = std::move(out);
    return true;
}

// The quoted part of a word from just after its opening quote; `at` moves past the closing one.
// False when no quote closes it.
bool readQuoted(std::string_view exec, std::size_t& at, std::string& out)
{
    for (; at < exec.size(); ++at) {
        const char c = exec[at];
        if (c == '"') {
            ++at;
            return true;
        }
        if (c == '\\' && at + 1 < exec.size() && isQuotedEscape(exec[at + 1])) ++at;
        out += exec[at];
    }
    return false;
}

} // namespace

std::optional<std::vector<std::string>> execWords(std::string_view exec)
{
    std::vector<std::string> words;
    std::size_t at = 0;
    while (true) {
        while (at < exec.size() && isBlank(exec[at])) ++at;
        if (at == exec.size()) break;
        Word word;
        while (at < exec.size() && !isBlank(exec[at])) {
            if (exec[at] == '"') {
                word.quoted = true;
                if (!readQuoted(exec, ++at, word.text)) return std::nullopt;
            } else {
                // A backslash outside quotes is not allowed there, but it can only mean that the
                // next character is plain: no shell reads this line.
                if (exec[at] == '\\' && at + 1 < exec.size()) ++at;
                word.text += exec[at++];
            }
        }
        if (!dropFieldCodes(word)) return std::nullopt;
        if (!word.text.empty() || (word.quoted && !word.fieldCodes))
            words.push_back(std::move(word.text));
    }
    if (words.empty() || words.front().empty()) return std::nullopt;
    return words;
}

} // namespace plat
