// The lines the shell reads. At a terminal: libedit, with line editing, a history kept in a
// file and completion of command names and DOS paths (see completion.h). Otherwise plain lines,
// with no prompt.
#pragma once

#include "completion.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

class LineReader {
  public:
    LineReader(bool interactive, std::filesystem::path historyFile, CompletionSources completions);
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

} // namespace cli
