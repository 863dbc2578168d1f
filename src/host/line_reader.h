// The lines the shell reads. At a terminal: libedit, with line editing, a history kept in a
// file and completion of command names. Otherwise plain lines, with no prompt.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

class LineReader {
  public:
    // `words` are what the first word of a line completes to; `expectations` what the word
    // after "expect" completes to.
    LineReader(bool interactive, std::filesystem::path historyFile, std::vector<std::string> words,
               std::vector<std::string> expectations);
    ~LineReader(); // writes the history back
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // The next line, without its line end; nullopt at the end of input.
    std::optional<std::string> read(std::string_view prompt);
    bool interactive() const { return interactive_; }

  private:
    bool interactive_;
    std::filesystem::path historyFile_;
};

} // namespace host
