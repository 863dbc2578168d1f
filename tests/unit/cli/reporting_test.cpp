// How an error is told: the place and the reason, each on one line with its control bytes escaped.
#include "reporting.h"

#include <gtest/gtest.h>

#include <sstream>

namespace cli {
namespace {

// Every error shows its place as well as its reason escaped.
TEST(ReportingErrors, ShowsThePlaceAndTheReasonEscaped)
{
    std::ostringstream err;
    reportError(err, "a\tb.dvs:3",
                "unknown command 'fro\x07"
                "b'");
    EXPECT_EQ(err.str(), "a\\tb.dvs:3: error: unknown command 'fro\\x07b'\n");
    err.str("");
    reportOutcome(err, "", StepOutcome::failed("expected \"a\nb\", found \"\""));
    EXPECT_EQ(err.str(), "expectation failed: expected \"a\\nb\", found \"\"\n");
}

} // namespace
} // namespace cli
