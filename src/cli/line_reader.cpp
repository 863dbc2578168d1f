#include "line_reader.h"

#include "script_lexer.h"

#include <editline/readline.h>

#include <cstdlib>
#include <cstring>
#include <iostream>

namespace cli {

namespace {

constexpr int kHistoryLines = 1000;

// libedit calls completion back through plain functions, so what they complete from is kept
// here, for the one reader that a process has.
CompletionSources sources;
std::vector<std::string> candidates;

char* nextCandidate(const char*, int state)
{
    static std::size_t next = 0;
    if (state == 0) next = 0;
    return next < candidates.size() ? strdup(candidates[next++].c_str()) : nullptr;
}

char** completeWord(const char* text, int start, int)
{
    rl_attempted_completion_over = 1;
    std::string_view line(rl_line_buffer ? rl_line_buffer : "");
    std::vector<std::string> before;
    for (const Word& word : lexLine(line.substr(0, static_cast<std::size_t>(start))).words)
        before.push_back(word.text);
    candidates = completionsFor(before, text, sources);
    // A folder's name goes on; anything else is a whole word.
    bool folder = candidates.size() == 1 && candidates[0].back() == '\\';
    rl_completion_append_character = folder ? '\0' : ' ';
    if (candidates.empty()) return nullptr;
    return rl_completion_matches(text, nextCandidate);
}

// Only blanks end a word, so that a DOS path with its backslashes completes as one.
char wordBreaks[] = " \t";

} // namespace

LineReader::LineReader(bool interactive, std::filesystem::path historyFile,
                       CompletionSources completions)
    : interactive_(interactive), historyFile_(std::move(historyFile))
{
    if (!interactive_) return;
    sources = std::move(completions);
    rl_readline_name = "dorvalet";
    rl_attempted_completion_function = completeWord;
    rl_completer_word_break_characters = wordBreaks;
    rl_basic_word_break_characters = wordBreaks;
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
    if (line.find_first_not_of(" \t") != std::string::npos) add_history(line.c_str());
    return line;
}

} // namespace cli
