// The X error policy: the errors that follow a client's going pass by name; any other is told
// once, with its codes.
#include "x_errors.h"

#include <gtest/gtest.h>

#include <sstream>

namespace x11 {
namespace {

// A row pairs an error code with the opcode of the request that drew it, and holds the verdict
// isExpectedError must give for that pair.
struct ErrorCase {
    const char* name;
    uint8_t error;
    uint8_t request;
    bool expected;
};

// GoogleTest prints the parameter when a case fails. With this operator it shows the case's name
// instead of the raw bytes of the struct, and it is found because it shares ErrorCase's namespace.
std::ostream& operator<<(std::ostream& out, const ErrorCase& c)
{
    return out << c.name;
}

class ErrorPolicy : public testing::TestWithParam<ErrorCase> {};

TEST_P(ErrorPolicy, KnowsWhatAGoneClientBrings)
{
    const ErrorCase& c = GetParam();
    EXPECT_EQ(isExpectedError(c.error, c.request), c.expected);
}

// The code alone does not settle the verdict: BadMatch is expected of XCB_CONFIGURE_WINDOW but not
// of XCB_COPY_AREA, and BadValue of XCB_KILL_CLIENT but not of XCB_CONFIGURE_WINDOW. The names
// become parts of test names, so each must be unique and free of blanks.
INSTANTIATE_TEST_SUITE_P(
    Codes, ErrorPolicy,
    testing::Values(ErrorCase{"BadWindowOfAConfigure", kBadWindow, XCB_CONFIGURE_WINDOW, true},
                    ErrorCase{"BadWindowOfAProperty", kBadWindow, XCB_GET_PROPERTY, true},
                    ErrorCase{"BadDrawableOfAPaint", kBadDrawable, XCB_POLY_FILL_RECTANGLE, true},
                    ErrorCase{"BadMatchOfTheFocus", kBadMatch, XCB_SET_INPUT_FOCUS, true},
                    ErrorCase{"BadMatchOfARestack", kBadMatch, XCB_CONFIGURE_WINDOW, true},
                    ErrorCase{"BadMatchOfAReparent", kBadMatch, XCB_REPARENT_WINDOW, true},
                    ErrorCase{"BadMatchOfADrawing", kBadMatch, XCB_COPY_AREA, false},
                    ErrorCase{"BadMatchOfAnExtension", kBadMatch, 139, false},
                    ErrorCase{"BadValueOfAKillClient", kBadValue, XCB_KILL_CLIENT, true},
                    ErrorCase{"BadValueOfAConfigure", kBadValue, XCB_CONFIGURE_WINDOW, false},
                    ErrorCase{"BadAccessOfAGrab", 10, XCB_GRAB_KEY, false},
                    ErrorCase{"BadAllocOfAPixmap", 11, XCB_CREATE_PIXMAP, false},
                    ErrorCase{"BadIDChoice", 14, XCB_CREATE_WINDOW, false}),
    [](const testing::TestParamInfo<ErrorCase>& info) { return std::string(info.param.name); });

xcb_generic_error_t errorOf(uint8_t code, uint8_t request, uint32_t value)
{
    // Zeroed first, so the minor code, which is not set below, is 0 in the expected texts.
    xcb_generic_error_t error{};
    error.error_code = code;
    error.major_code = request;
    error.resource_id = value;
    return error;
}

TEST(ErrorLog, TellsEachUnexpectedErrorOnceWithItsCodes)
{
    std::ostringstream out;
    ErrorLog log(out);
    log.take(errorOf(kBadWindow, XCB_CONFIGURE_WINDOW, 0x400001));
    // The next two errors differ only in their value, and just the first gives a line: a repeat is
    // known by its codes, not by its value.
    log.take(errorOf(kBadValue, XCB_CONFIGURE_WINDOW, 0x7));
    log.take(errorOf(kBadValue, XCB_CONFIGURE_WINDOW, 0x8));
    log.take(errorOf(11, XCB_CREATE_PIXMAP, 0));
    EXPECT_EQ(
        out.str(),
        "dorvalet x11: error: the X server refused a request: BadValue (error 2) to request 12, "
        "minor 0, value 0x7\n"
        "dorvalet x11: error: the X server refused a request: BadAlloc (error 11) to request 53, "
        "minor 0, value 0x0\n");
}

TEST(ErrorLog, AnErrorPastTheCoreNamesIsToldByItsNumber)
{
    // Error 150 has no name to show, so the number stands alone, and the text comes without the
    // log's prefix.
    EXPECT_EQ(describeError(150, 140, 3, 0x10),
              "an error (error 150) to request 140, minor 3, value 0x10");
}

} // namespace
} // namespace x11
