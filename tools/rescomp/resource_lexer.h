// The tokens of a resource script: words, numbers, quoted texts and the few marks between them.
// Comments (// to the end of the line, /* ... */) and blanks are dropped here.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rescomp {

enum class TokenKind { Word, Number, Text, Comma, Bar, Begin, End, Finish };

struct Token {
    TokenKind kind = TokenKind::Finish;
    std::string text; // a word as written, or a quoted text without its quotes
    long number = 0;
    int line = 0;
};

// The last token is always Finish. BEGIN, END, { and } become Begin and End.
std::vector<Token> tokenize(std::string_view source, const std::string& file);

std::string describe(const Token& token);

} // namespace rescomp
