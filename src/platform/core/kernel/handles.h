// Handles of the machine: 16-bit values, never 0 and never 0xFFFF, unique among live handles of
// every kind (windows, menus, modules, instances, icons, cursors), as selectors were.
//
// There are kCapacity of them. When every one is live, allocate() gives 0: the call that wanted
// one fails as Windows fails when it is out of memory, and the machine is told once a session.
// The last kReserve of them are kept for the machine's own windows (its boxes, Dorvalet's
// question, Program Manager): while a KeepingReserve stands, as it does while a host client's
// window is taken in, allocate() gives 0 once only the reserve is left, and says so once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_set>

namespace plat {

class HandleAllocator {
  public:
    static constexpr uint16_t kFirst = 0x0A2C;
    static constexpr uint16_t kStep = 0x04;
    static constexpr uint16_t kEnd = 0xFFF0; // no handle reaches it
    static constexpr std::size_t kCapacity = (kEnd - 1 - kFirst) / kStep + 1;
    static constexpr std::size_t kReserve = 512;

    // Called the first time in a session that a handle is wanted and none is free.
    void setFullReport(std::function<void()> report) { fullReport_ = std::move(report); }
    // Called the first time in a session that a handle is refused to keep the reserve.
    void setReserveReport(std::function<void()> report) { reserveReport_ = std::move(report); }

    // While one stands, what is dealt out leaves the reserve alone.
    class KeepingReserve {
      public:
        explicit KeepingReserve(HandleAllocator& handles)
            : handles_(handles), was_(handles.keepReserve_)
        {
            handles.keepReserve_ = true;
        }
        ~KeepingReserve() { handles_.keepReserve_ = was_; }
        KeepingReserve(const KeepingReserve&) = delete;
        KeepingReserve& operator=(const KeepingReserve&) = delete;

      private:
        HandleAllocator& handles_;
        bool was_;
    };

    // Handles are dealt out in a fixed order from a fixed start, so that the same session gives
    // the same handles.
    void reset()
    {
        live_.clear();
        next_ = kFirst;
        fullReported_ = false;
        reserveReported_ = false;
    }

    // A free handle, or 0 when every handle is live.
    uint16_t allocate()
    {
        if (keepReserve_ && live_.size() >= kCapacity - kReserve) {
            if (!reserveReported_ && reserveReport_) reserveReport_();
            reserveReported_ = true;
            return 0;
        }
        if (live_.size() >= kCapacity) {
            if (!fullReported_ && fullReport_) fullReport_();
            fullReported_ = true;
            return 0;
        }
        // A free handle lies within kCapacity steps, so the walk ends.
        for (;;) {
            uint16_t handle = next_;
            next_ = static_cast<uint16_t>(next_ + kStep);
            if (next_ < kFirst || next_ >= kEnd) next_ = kFirst;
            if (live_.insert(handle).second) return handle;
        }
    }

    void release(uint16_t handle) { live_.erase(handle); }
    std::size_t liveCount() const { return live_.size(); }

  private:
    uint16_t next_ = kFirst;
    std::unordered_set<uint16_t> live_;
    std::function<void()> fullReport_;
    bool fullReported_ = false;
    std::function<void()> reserveReport_;
    bool reserveReported_ = false;
    bool keepReserve_ = false;
};

} // namespace plat
