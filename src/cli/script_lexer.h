// The words of one line of a session script. A word that begins with '#' begins a comment;
// double quotes make one word of several ("" inside them is one quote); the backslash is an
// ordinary character, so DOS paths are written as they are.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace cli {

struct Word {
    std::string text;
    bool quoted = false; // some part of it stood in double quotes: a quoted WINDOW is a caption
    std::string written = {}; // the word as the line has it, quotes and all
    friend bool operator==(const Word& a, const Word& b)
    {
        return a.text == b.text && a.quoted == b.quoted;
    }
};

struct LexedLine {
    std::vector<Word> words;
    std::string text;  // the line as written, without its comment and surrounding blanks
    std::string error; // why the line cannot be read; empty when it can
};

LexedLine lexLine(std::string_view line);

} // namespace cli
