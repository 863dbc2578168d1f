// The mutations of the replay driver: small edits of the seeds, made from a fixed seed of
// random numbers so that the same run makes the same inputs on every machine.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace fuzz {

using Bytes = std::vector<std::uint8_t>;

// Reads a dictionary in libFuzzer's format: one "token" a line, optionally after a name and
// "=", with \\, \" and \xNN escapes; blank lines and lines that begin with # are skipped. The
// reason when the file cannot be read or a line is bad, empty otherwise.
std::string readDictionary(const std::string& file, std::vector<Bytes>& tokens);

class Mutator {
  public:
    // seeds must not be empty.
    Mutator(std::vector<Bytes> seeds, std::vector<Bytes> dictionary, std::uint64_t seed);

    // A seed with one to four edits: bits flipped, bytes set to values that parsers treat
    // apart, bytes put in or taken out, a stretch repeated, a piece of another seed or a
    // dictionary token put in.
    Bytes next();

  private:
    std::uint64_t random();
    std::size_t below(std::size_t bound); // 0 when bound is 0
    void mutate(Bytes& input);
    void insert(Bytes& input, const Bytes& piece);

    std::vector<Bytes> seeds_;
    std::vector<Bytes> dictionary_;
    std::uint64_t state_;
    std::size_t nextSeed_ = 0;
};

} // namespace fuzz
