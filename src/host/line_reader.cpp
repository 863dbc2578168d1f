/*
 * Reads the shell's lines, through libedit at a terminal and with std::getline otherwise. The
 * constructor fills the word lists below and hooks completeWord into libedit. While readline runs,
 * completeWord picks a list by the words before the cursor, and nextCandidate hands out its
 * matches. The history is loaded at construction and written back by the destructor.
 */
#include "line_reader.h"

#include "lexer.h"

#include <editline/readline.h>

#include <cstdlib>
#include <cstring>
#include <iostream>

namespace host {

namespace {

constexpr int kHistoryLines = 1000;

// libedit calls completion back through plain functions, so what they complete to is kept here,
// for the one reader that a process has.
std::vector<std::string> firstWords;
std::vector<std::string> expectationWords;
const std::vector<std::string>* completing = nullptr;

// Called repeatedly for one completion: state 0 restarts the scan, later calls go on from next,
// and nullptr ends the matches.
char* nextCandidate(const char* text, int state)
{
    static std::size_t next = 0;
    if (state == 0) next = 0;
    std::size_t length = std::strlen(text);
    while (completing && next < completing->size()) {
        const std::string& word = (*completing)[next++];
        // libedit frees each match, so it needs a malloc'd copy and not a pointer into the list.
        if (word.compare(0, length, text) == 0) return strdup(word.c_str());
    }
    return nullptr;
}

// The first word of a line completes to a command, the word after "expect" to an expectation.
char** completeWord(const char* text, int start, int)
{
    // Keeps libedit from falling back to file names when nothing matches or nullptr is returned.
    rl_attempted_completion_over = 1;
    std::string_view line(rl_line_buffer ? rl_line_buffer : "");
    // Leaves out the word being completed: for "expect wi" start is 7, so only "expect" is lexed.
    std::vector<Word> before = lexLine(line.substr(0, static_cast<std::size_t>(start))).words;
    if (before.empty())
        completing = &firstWords;
    else if (before.size() == 1 && before[0].text == "expect")
        completing = &expectationWords;
    else
        return nullptr;
    return rl_completion_matches(text, nextCandidate);
}

} // namespace

LineReader::LineReader(bool interactive, std::filesystem::path historyFile,
                       std::vector<std::string> words, std::vector<std::string> expectations)
    : interactive_(interactive), historyFile_(std::move(historyFile))
{
    // Without a terminal neither libedit nor the history file is touched.
    if (!interactive_) return;
    firstWords = std::move(words);
    expectationWords = std::move(expectations);
    rl_readline_name = "dorvalet";
    rl_attempted_completion_function = completeWord;
    using_history();
    stifle_history(kHistoryLines);
    read_history(historyFile_.c_str());
}

LineReader::~LineReader()
{
    if (interactive_ && write_history(historyFile_.c_str()) != 0)
        std::cerr << "dorvalet: cannot write the history " << historyFile_.string() << '\n';
}

std::optional<std::string> LineReader::read(std::string_view prompt)
{
    if (!interactive_) {
        std::string line;
        if (!std::getline(std::cin, line)) return std::nullopt;
        return line;
    }
    std::string promptText(prompt);
    char* raw = readline(promptText.c_str());
    if (!raw) return std::nullopt;
    std::string line(raw);
    std::free(raw);
    // A blank line is still returned to the caller but stays out of the history.
    if (line.find_first_not_of(" \t") != std::string::npos) add_history(line.c_str());
    return line;
}

} // namespace host
