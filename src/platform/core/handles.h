// Handles of the machine: 16-bit values, never 0 and never 0xFFFF, unique among live handles of
// every kind (windows, menus, modules, instances, icons, cursors), as selectors were.
#pragma once

#include <cstdint>
#include <unordered_set>

namespace plat {

class HandleAllocator {
  public:
    // Handles are dealt out in a fixed order from a fixed start, so that the same session gives
    // the same handles.
    void reset()
    {
        live_.clear();
        next_ = kFirst;
    }

    uint16_t allocate()
    {
        for (;;) {
            uint16_t handle = next_;
            next_ = static_cast<uint16_t>(next_ + kStep);
            if (next_ < kFirst || next_ >= 0xFFF0) next_ = kFirst;
            if (handle != 0 && handle != 0xFFFF && live_.insert(handle).second) return handle;
        }
    }

    void release(uint16_t handle) { live_.erase(handle); }

  private:
    static constexpr uint16_t kFirst = 0x0A2C;
    static constexpr uint16_t kStep = 0x04;
    uint16_t next_ = kFirst;
    std::unordered_set<uint16_t> live_;
};

} // namespace plat
