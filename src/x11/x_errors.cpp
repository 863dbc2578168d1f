#include "x_errors.h"

#include <cstdio>
#include <iterator>

namespace x11 {
namespace {

struct ExpectedError {
    uint8_t error;
    uint8_t request; // kAnyRequest: whatever request it answers
};

// Each comes when a client's window went, or moved, before the machine heard of it: a window or
// drawable that is no more; a window no longer as the request needs it (the focus given to a
// window that was unmapped, a frame stacked on a sibling or a client reparented that are no
// longer where they were); a client already cut off. A BadMatch of any other request (the
// drawing's among them) is the machine's own fault, and is told.
constexpr ExpectedError kExpected[] = {
    {kBadWindow, kAnyRequest},        {kBadDrawable, kAnyRequest},
    {kBadMatch, XCB_SET_INPUT_FOCUS}, {kBadMatch, XCB_CONFIGURE_WINDOW},
    {kBadMatch, XCB_REPARENT_WINDOW}, {kBadValue, kKillClientRequest},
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
    out_ << "dorvalet x11: error: the X server refused a request: "
         << describeError(error.error_code, error.major_code, error.minor_code, error.resource_id)
         << std::endl;
}

} // namespace x11
