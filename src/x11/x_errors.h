// The X protocol errors the window manager meets. A client may go at any moment, and the
// requests the machine sent about its windows before it heard so fail: those errors are
// expected and let pass by name. Any other is a fault worth seeing: it is told on the error
// output, once for each error and request, with their codes.
#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <ostream>
#include <set>
#include <string>
#include <utility>

namespace x11 {

// The core protocol's error codes and the requests named in the policy.
constexpr uint8_t kBadValue = 2;
constexpr uint8_t kBadWindow = 3;
constexpr uint8_t kBadMatch = 8;
constexpr uint8_t kBadDrawable = 9;
constexpr uint8_t kAnyRequest = 0;
constexpr uint8_t kKillClientRequest = XCB_KILL_CLIENT;

// True for an error expected once a client's window has gone: BadWindow and BadDrawable of any
// request, BadMatch of the requests about a client's window, a KillClient's BadValue.
bool isExpectedError(uint8_t errorCode, uint8_t majorCode);

// "BadValue (error 2) to request 12, minor 0, value 0x400001"
std::string describeError(uint8_t errorCode, uint8_t majorCode, uint16_t minorCode,
                          uint32_t badValue);

class ErrorLog {
  public:
    explicit ErrorLog(std::ostream& out) : out_(out) {}
    // Lets an expected error pass; tells any other the first time it comes.
    void take(const xcb_generic_error_t& error);

  private:
    std::ostream& out_;
    std::set<std::pair<uint8_t, uint8_t>> told_; // error code, request
};

} // namespace x11
