/*
 * Turns the text of a script into a flat list of tokens in one forward pass. The loop alternates
 * two steps: skipping moves to the first character of a token, then that character alone, or with
 * the one after a minus sign, decides which reader consumes it. Both steps share the position and
 * the line count, and the count moves only while skipping, since no token spans lines. Bad input
 * ends the pass through failAt, with the line it belongs to.
 */
#include "resource_lexer.h"

#include "error.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <strings.h>

namespace rescomp {

namespace {

// The cast matters: the cctype functions are undefined for negative values, which a plain char may
// hold for bytes above 127.
bool isWordStart(char c)
{
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}
bool isWordChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}
bool isDigit(char c)
{
    return std::isdigit(static_cast<unsigned char>(c));
}

class Lexer {
  public:
    Lexer(std::string_view source, const std::string& file) : source_(source), file_(file) {}

    std::vector<Token> run()
    {
        std::vector<Token> tokens;
        while (skipBlanksAndComments()) tokens.push_back(next());
        // Carries the last line number, so that an error about a script ending too early still
        // points somewhere.
        tokens.push_back(Token{TokenKind::Finish, "", 0, line_});
        return tokens;
    }

  private:
    // Past the end this gives '\0', which is no digit, word character or quote, so the reading
    // loops stop there without checking the size themselves.
    char peek(size_t ahead = 0) const
    {
        return at_ + ahead < source_.size() ? source_[at_ + ahead] : '\0';
    }

    // False at the end of the source.
    bool skipBlanksAndComments()
    {
        while (at_ < source_.size()) {
            char c = peek();
            if (c == '\n') {
                ++line_;
                ++at_;
            } else if (std::isspace(static_cast<unsigned char>(c))) {
                ++at_;
            } else if (c == '/' && peek(1) == '/') {
                while (at_ < source_.size() && peek() != '\n') ++at_;
            } else if (c == '/' && peek(1) == '*') {
                skipBlockComment();
            } else {
                return true;
            }
        }
        return false;
    }

    void skipBlockComment()
    {
        int opened = line_;
        at_ += 2;
        while (!(peek() == '*' && peek(1) == '/')) {
            if (at_ >= source_.size()) failAt(file_, opened, "comment is not closed");
            if (peek() == '\n') ++line_;
            ++at_;
        }
        at_ += 2;
    }

    Token next()
    {
        char c = peek();
        if (c == ',') return mark(TokenKind::Comma);
        if (c == '|') return mark(TokenKind::Bar);
        if (c == '{') return mark(TokenKind::Begin);
        if (c == '}') return mark(TokenKind::End);
        if (c == '"') return text();
        // A minus counts only directly before a digit; "- 5" fails as an unexpected character.
        if (isDigit(c) || (c == '-' && isDigit(peek(1)))) return number();
        if (isWordStart(c)) return word();
        failAt(file_, line_, std::string("unexpected character '") + c + "'");
    }

    Token mark(TokenKind kind)
    {
        ++at_;
        return Token{kind, std::string(1, source_[at_ - 1]), 0, line_};
    }

    Token word()
    {
        size_t start = at_;
        while (isWordChar(peek())) ++at_;
        Token token{TokenKind::Word, std::string(source_.substr(start, at_ - start)), 0, line_};
        // The text stays as written and just the kind changes, so these two words, in any case,
        // can't serve as names unless quoted.
        if (strcasecmp(token.text.c_str(), "BEGIN") == 0) token.kind = TokenKind::Begin;
        if (strcasecmp(token.text.c_str(), "END") == 0) token.kind = TokenKind::End;
        return token;
    }

    Token number()
    {
        size_t start = at_;
        bool negative = peek() == '-';
        if (negative) ++at_;
        // A leading zero does not mean octal: 010 is ten.
        int base = 10;
        if (peek() == '0' && (peek(1) == 'x' || peek(1) == 'X')) {
            base = 16;
            at_ += 2;
        }
        size_t digitsAt = at_;
        while (std::isxdigit(static_cast<unsigned char>(peek())) && (base == 16 || isDigit(peek())))
            ++at_;
        std::string digits(source_.substr(digitsAt, at_ - digitsAt));
        // One L suffix is accepted and has no effect on the value. "-0x10L" has the digits "10" in
        // base 16 and gives -16.
        if (peek() == 'L' || peek() == 'l') ++at_;
        std::string written(source_.substr(start, at_ - start));
        // Catches "0x" with no digits after it, and "12ab", where reading stops at 12 with a word
        // character still following.
        if (digits.empty() || isWordChar(peek()))
            failAt(file_, line_, "malformed number '" + written + "'");
        // strtoull reports overflow through errno and never clears it, so an older error would
        // otherwise be taken for this one.
        errno = 0;
        unsigned long long value = std::strtoull(digits.c_str(), nullptr, base);
        if (errno != 0 || value > 0xFFFFFFFFull)
            failAt(file_, line_, "number '" + written + "' does not fit in 32 bits");
        long signedValue = static_cast<long>(value);
        return Token{TokenKind::Number, written, negative ? -signedValue : signedValue, line_};
    }

    // A quoted text: "" inside it stands for one quote, and \" and \\ for a quote and a
    // backslash, as resource compilers have always taken them.
    Token text()
    {
        int opened = line_;
        std::string value;
        ++at_;
        for (;;) {
            char c = peek();
            // The position is tested as well as the character, because a zero byte inside the
            // source looks the same as the end to peek.
            if (at_ >= source_.size() || c == '\n') failAt(file_, opened, "text is not closed");
            ++at_;
            // Must come before the test for a lone quote, or "a""b" would end after the a instead
            // of giving a"b.
            if (c == '"' && peek() == '"') {
                value += '"';
                ++at_;
            } else if (c == '"') {
                return Token{TokenKind::Text, value, 0, opened};
            } else if (c == '\\' && (peek() == '"' || peek() == '\\')) {
                value += peek();
                ++at_;
            } else {
                // A backslash before any other character is kept as it is, so "\n" stays two
                // characters.
                value += c;
            }
        }
    }

    std::string_view source_;
    const std::string& file_;
    size_t at_ = 0;
    int line_ = 1;
};

} // namespace

std::vector<Token> tokenize(std::string_view source, const std::string& file)
{
    return Lexer(source, file).run();
}

std::string describe(const Token& token)
{
    switch (token.kind) {
    case TokenKind::Finish: return "the end of the file";
    case TokenKind::Text: return "\"" + token.text + "\"";
    default: return "'" + token.text + "'";
    }
}

} // namespace rescomp
