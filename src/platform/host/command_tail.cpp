#include "command_tail.h"

#include <array>

namespace plat {
namespace {

// The characters of 0x80-0x9F in Windows-1252; 0 for the five bytes it leaves unassigned.
constexpr std::array<char32_t, 32> kHighBytes = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// The next character of UTF-8 at `at`, which moves on; nullopt for bytes that are not UTF-8
// (overlong forms and surrogates included).
std::optional<char32_t> nextCharacter(std::string_view text, std::size_t& at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char first = byte(at);
    const int length = first < 0x80 ? 1 : (first >> 5) == 6 ? 2 : (first >> 4) == 14 ? 3 : 0;
    if (length == 0 || at + length > text.size()) return std::nullopt;
    char32_t code = length == 1 ? first : first & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return std::nullopt;
        code = (code << 6) | (byte(at + i) & 0x3F);
    }
    const char32_t least[] = {0, 0, 0x80, 0x800};
    if (code < least[length] || (code >= 0xD800 && code < 0xE000)) return std::nullopt;
    at += length;
    return code;
}

std::optional<char> byteOf(char32_t code)
{
    if (code == '\t') return '\t';
    if (code < 0x20 || code == 0x7F || (code >= 0x80 && code < 0xA0)) return std::nullopt;
    if (code < 0x100) return char(code);
    for (std::size_t i = 0; i < kHighBytes.size(); ++i)
        if (kHighBytes[i] == code) return char(0x80 + i);
    return std::nullopt;
}

void appendUtf8(std::string& out, char32_t code)
{
    if (code < 0x80) {
        out += char(code);
    } else if (code < 0x800) {
        out += char(0xC0 | (code >> 6));
        out += char(0x80 | (code & 0x3F));
    } else {
        out += char(0xE0 | (code >> 12));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    }
}

// One argument as the splitting rules read it back: bare when it has neither blanks nor
// quotes, else in quotes, with the backslashes before a quote (and before the closing one)
// doubled and each quote inside escaped.
void appendQuoted(std::string& tail, const std::string& argument)
{
    if (!argument.empty() && argument.find_first_of(" \t\"") == std::string::npos) {
        tail += argument;
        return;
    }
    tail += '"';
    std::size_t backslashes = 0;
    for (char c : argument) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        if (c == '"') backslashes = 2 * backslashes + 1;
        tail.append(backslashes, '\\');
        backslashes = 0;
        tail += c;
    }
    tail.append(2 * backslashes, '\\');
    tail += '"';
}

} // namespace

std::optional<std::string> cp1252FromUtf8Strict(std::string_view utf8)
{
    std::string out;
    for (std::size_t at = 0; at < utf8.size();) {
        std::optional<char32_t> code = nextCharacter(utf8, at);
        std::optional<char> byte = code ? byteOf(*code) : std::nullopt;
        if (!byte) return std::nullopt;
        out += *byte;
    }
    return out;
}

std::string utf8FromCp1252(std::string_view cp1252)
{
    std::string out;
    for (unsigned char byte : cp1252) {
        char32_t code = byte;
        if (byte >= 0x80 && byte < 0xA0 && kHighBytes[byte - 0x80]) code = kHighBytes[byte - 0x80];
        appendUtf8(out, code);
    }
    return out;
}

std::optional<std::string> joinCommandTail(const std::vector<std::string>& arguments)
{
    std::string tail;
    for (const std::string& argument : arguments) {
        std::optional<std::string> written = cp1252FromUtf8Strict(argument);
        if (!written) return std::nullopt;
        if (!tail.empty()) tail += ' ';
        appendQuoted(tail, *written);
    }
    return tail;
}

std::vector<std::string> splitCommandTail(std::string_view tail)
{
    std::vector<std::string> arguments;
    std::size_t at = 0;
    while (true) {
        while (at < tail.size() && isBlank(tail[at])) ++at;
        if (at == tail.size()) break;
        std::string argument;
        bool quoted = false;
        while (at < tail.size() && (quoted || !isBlank(tail[at]))) {
            std::size_t backslashes = 0;
            while (at < tail.size() && tail[at] == '\\') ++backslashes, ++at;
            if (at == tail.size() || tail[at] != '"') {
                argument.append(backslashes, '\\');
                if (at < tail.size() && (quoted || !isBlank(tail[at]))) argument += tail[at++];
                continue;
            }
            argument.append(backslashes / 2, '\\');
            if (backslashes % 2 == 1) {
                argument += '"';
            } else if (quoted && at + 1 < tail.size() && tail[at + 1] == '"') {
                argument += '"';
                ++at;
            } else {
                quoted = !quoted;
            }
            ++at;
        }
        arguments.push_back(utf8FromCp1252(argument));
    }
    return arguments;
}

} // namespace plat
