/*
 * Splits a line into words in one pass from left to right: lexLine skips the blanks and readWord
 * takes the word, both moving the same index. An unterminated quote ends the reading, with the
 * words before it kept and the line's text left empty.
 */
#include "script_lexer.h"

namespace cli {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Reads one word starting at `at`, which is not a blank; leaves `at` just past it.
std::string readWord(std::string_view line, std::size_t& at, Word& word)
{
    bool inQuotes = false;
    while (at < line.size() && (inQuotes || !isBlank(line[at]))) {
        char c = line[at++];
        if (c != '"') {
            word.text += c;
        } else if (!inQuotes) {
            inQuotes = true;
            word.quoted = true;
        } else if (at < line.size() && line[at] == '"') {
            // Inside quotes a doubled quote stands for one and closes nothing: "a""b" gives a"b,
            // while "" alone gives an empty quoted word.
            word.text += '"';
            ++at;
        } else {
            inQuotes = false;
        }
    }
    return inQuotes ? "unterminated quote" : "";
}

} // namespace

LexedLine lexLine(std::string_view line)
{
    LexedLine result;
    std::size_t at = 0;
    std::size_t firstWord = std::string_view::npos;
    std::size_t lastWordEnd = 0;
    while (true) {
        while (at < line.size() && isBlank(line[at])) ++at;
        // Tested where a word would start, so a#b stays one word, and so does a quoted "#b".
        if (at == line.size() || line[at] == '#') break;
        if (firstWord == std::string_view::npos) firstWord = at;
        Word word;
        const std::size_t start = at;
        result.error = readWord(line, at, word);
        word.written = std::string(line.substr(start, at - start));
        if (!result.error.empty()) return result;
        result.words.push_back(std::move(word));
        lastWordEnd = at;
    }
    if (firstWord != std::string_view::npos)
        result.text = line.substr(firstWord, lastWordEnd - firstWord);
    return result;
}

} // namespace cli
