/*
 * Makes the inputs of a replay run: copies of the seeds, each edited a few times and then cut to a
 * size limit. Tokens read from a dictionary file beforehand are put in whole by one of the edits.
 * The choices are drawn from one shared state, so the number and order of the draws shape the
 * result: one draw more or less changes the inputs that follow.
 */
#include "replay_mutator.h"

#include <algorithm>
#include <cassert>
#include <fstream>
#include <iterator>

namespace fuzz {

namespace {

// Inputs are kept small, as libFuzzer keeps them by default, so that a run stays quick.
constexpr std::size_t kMaxInputSize = 16 * 1024;

// Bytes that the parsers of this project treat apart from others.
constexpr std::uint8_t kTelling[] = {0x00, 0xFF, 0x7F, 0x80, '\r', '\n', '\t', ' ', '=', '[',
                                     ']',  ';',  '"',  '\'', '#',  '\\', '-',  '0', '9', 0x1A};

int hexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The token between the quotes of one dictionary line; false when the line is bad.
bool readToken(std::string_view line, Bytes& token)
{
    std::size_t open = line.find('"');
    // The size test turns down a line whose only quote is its last character: for a=" open is 2
    // and the size 3, less than 4.
    if (open == std::string_view::npos || line.size() < open + 2 || line.back() != '"')
        return false;
    std::string_view inside = line.substr(open + 1, line.size() - open - 2);
    for (std::size_t i = 0; i < inside.size(); ++i) {
        if (inside[i] != '\\') {
            token.push_back(static_cast<std::uint8_t>(inside[i]));
            continue;
        }
        // A backslash with nothing behind it has escaped the closing quote, so the token never
        // ended.
        if (++i == inside.size()) return false;
        if (inside[i] != 'x') {
            token.push_back(static_cast<std::uint8_t>(inside[i]));
            continue;
        }
        // Digits missing at the end count as -1, so a cut-off \x4 is a bad line.
        int high = i + 1 < inside.size() ? hexDigit(inside[i + 1]) : -1;
        int low = i + 2 < inside.size() ? hexDigit(inside[i + 2]) : -1;
        if (high < 0 || low < 0) return false;
        token.push_back(static_cast<std::uint8_t>(high * 16 + low));
        i += 2;
    }
    return true;
}

} // namespace

std::string readDictionary(const std::string& file, std::vector<Bytes>& tokens)
{
    std::ifstream in(file);
    if (!in) return "cannot read the dictionary " + file;
    std::string line;
    // Skipped lines are counted too, so that the number in a message is the line's place in the
    // file.
    for (int number = 1; std::getline(in, line); ++number) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
        std::size_t first = line.find_first_not_of(' ');
        if (first == std::string::npos || line[first] == '#') continue;
        Bytes token;
        if (!readToken(line, token))
            return file + ":" + std::to_string(number) + ": not a token in double quotes";
        tokens.push_back(std::move(token));
    }
    return "";
}

Mutator::Mutator(std::vector<Bytes> seeds, std::vector<Bytes> dictionary, std::uint64_t seed)
    : seeds_(std::move(seeds)), dictionary_(std::move(dictionary)), state_(seed)
{
    // next() takes a remainder by the number of seeds.
    assert(!seeds_.empty());
}

// splitmix64: small, and the same numbers on every platform.
std::uint64_t Mutator::random()
{
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::size_t Mutator::below(std::size_t bound)
{
    // A bound of 0 draws nothing and leaves the state where it was.
    return bound == 0 ? 0 : static_cast<std::size_t>(random() % bound);
}

Bytes Mutator::next()
{
    // The seeds take turns, so that each one is mutated as often as the others.
    Bytes input = seeds_[nextSeed_++ % seeds_.size()];
    std::size_t edits = 1 + below(4);
    for (std::size_t i = 0; i < edits; ++i) mutate(input);
    // Cut only after the edits, which may lengthen the input; in a longer seed, an edit behind the
    // limit is lost.
    if (input.size() > kMaxInputSize) input.resize(kMaxInputSize);
    return input;
}

void Mutator::insert(Bytes& input, const Bytes& piece)
{
    // The + 1 allows a place behind the last byte, and gives an empty input its one place, 0.
    auto at = input.begin() + static_cast<std::ptrdiff_t>(below(input.size() + 1));
    input.insert(at, piece.begin(), piece.end());
}

void Mutator::mutate(Bytes& input)
{
    std::size_t size = input.size();
    switch (below(7)) {
    case 0:
        // The right side of an assignment is evaluated first since C++17, so the bit is drawn
        // before the position.
        if (size > 0) input[below(size)] ^= static_cast<std::uint8_t>(1u << below(8));
        break;
    case 1:
        if (size > 0) input[below(size)] = kTelling[below(std::size(kTelling))];
        break;
    case 2: insert(input, Bytes{static_cast<std::uint8_t>(random())}); break;
    case 3:
        if (size > 0) {
            std::size_t from = below(size);
            // Stays within the input: with size 10 and from 8, count is 1 or 2.
            std::size_t count = 1 + below(std::min<std::size_t>(16, size - from));
            input.erase(input.begin() + static_cast<std::ptrdiff_t>(from),
                        input.begin() + static_cast<std::ptrdiff_t>(from + count));
        }
        break;
    case 4:
        if (size > 0) {
            std::size_t from = below(size);
            std::size_t count = 1 + below(std::min<std::size_t>(64, size - from));
            // A copy, since a vector cannot insert a range of itself.
            Bytes stretch(input.begin() + static_cast<std::ptrdiff_t>(from),
                          input.begin() + static_cast<std::ptrdiff_t>(from + count));
            for (std::size_t times = 1 + below(8); times > 0; --times) insert(input, stretch);
        }
        break;
    case 5: {
        const Bytes& other = seeds_[below(seeds_.size())];
        std::size_t from = below(other.size());
        // An empty seed gives count 0, and nothing is put in.
        std::size_t count = std::min<std::size_t>(other.size() - from, 1 + below(64));
        insert(input, Bytes(other.begin() + static_cast<std::ptrdiff_t>(from),
                            other.begin() + static_cast<std::ptrdiff_t>(from + count)));
        break;
    }
    case 6:
        if (!dictionary_.empty()) insert(input, dictionary_[below(dictionary_.size())]);
        break;
    }
}

} // namespace fuzz
