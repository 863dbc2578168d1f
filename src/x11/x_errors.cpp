#include "x_errors.h"

#include <cstdio>
#include <iterator>

namespace x11 {
namespace {

struct ExpectedError {
    uint8_t error;
    uint8_t request; // kAnyRequest: whatever request it answers
};

// Each comes when a client's window went before the machine heard of it: a window or drawable
// that is no more, a window no longer where the request needs it (focus on an unmapped
// window, a sibling that went), a client already cut off.
constexpr ExpectedError kExpected[] = {
    {kBadWindow, kAnyRequest},
    {kBadDrawable, kAnyRequest},
    {kBadMatch, kAnyRequest},
    {kBadValue, kKillClientRequest},
};

constexpr const char* kErrorNames[] = {
    "Success",   "BadRequest", "BadValue",    "BadWindow",   "BadPixmap", "BadAtom",
    "BadCursor", "BadFont",    "BadMatch",    "BadDrawable", "BadAccess", "BadAlloc",
    "BadColor",  "BadGC",      "BadIDChoice", "BadName",     "BadLength", "BadImplementation",
};

} // namespace

bool isExpectedError(uint8_t errorCode, uint8_t majorCode)
{
    for (const ExpectedError& expected : kExpected)
        if (expected.error == errorCode &&
            (expected.request == kAnyRequest || expected.request == majorCode))
            return true;
    return false;
}

std::string describeError(uint8_t errorCode, uint8_t majorCode, uint16_t minorCode,
                          uint32_t badValue)
{
    const char* name = errorCode < std::size(kErrorNames) ? kErrorNames[errorCode] : "an error";
    char text[128];
    std::snprintf(text, sizeof text, "%s (error %u) to request %u, minor %u, value 0x%x", name,
                  unsigned(errorCode), unsigned(majorCode), unsigned(minorCode),
                  unsigned(badValue));
    return text;
}

void ErrorLog::take(const xcb_generic_error_t& error)
{
    if (isExpectedError(error.error_code, error.major_code)) return;
    if (!told_.insert({error.error_code, error.major_code}).second) return;
    out_ << "dorvalet x11: the X server refused a request: "
         << describeError(error.error_code, error.major_code, error.minor_code, error.resource_id)
         << std::endl;
}

} // namespace x11
