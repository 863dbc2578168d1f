// Reading a fuzz input as a little program of choices: bytes, counts and texts, taken from the
// front. An input that runs out gives zeros and empty texts, so that every input is a valid one.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace fuzz {

class InputReader {
  public:
    InputReader(const std::uint8_t* data, std::size_t size) : rest_(data, size) {}

    bool empty() const { return rest_.empty(); }

    std::uint8_t byte()
    {
        if (rest_.empty()) return 0;
        std::uint8_t value = rest_.front();
        rest_ = rest_.subspan(1);
        return value;
    }

    std::size_t number16()
    {
        std::size_t low = byte();
        return low | std::size_t{byte()} << 8;
    }

    // At most count bytes.
    std::string text(std::size_t count)
    {
        count = std::min(count, rest_.size());
        std::string taken(reinterpret_cast<const char*>(rest_.data()), count);
        rest_ = rest_.subspan(count);
        return taken;
    }

    // One of the known texts (an even byte picks it), or a text of the input's own, whose
    // length is the next byte. A C string ends at its first NUL, so the text does too.
    std::string choice(std::span<const std::string_view> known)
    {
        std::size_t pick = byte();
        if (pick % 2 == 0 && !known.empty()) return std::string(known[pick / 2 % known.size()]);
        std::string own = text(byte() % 64);
        return own.substr(0, own.find('\0'));
    }

  private:
    std::span<const std::uint8_t> rest_;
};

} // namespace fuzz
