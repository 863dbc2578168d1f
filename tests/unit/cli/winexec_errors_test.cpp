/*
 * Checks the message made from a WinExec result: a code below 32 gives the number and a
 * description, and 32, the lowest success value, gives an empty string.
 */
#include "winexec_errors.h"

#include <gtest/gtest.h>

namespace cli {
namespace {

TEST(StartFailures, NameTheErrorOfWindowsTable)
{
    EXPECT_EQ(startFailureText(2), "WinExec gives 2 (File not found)");
    EXPECT_EQ(startFailureText(3), "WinExec gives 3 (Path not found)");
    EXPECT_EQ(startFailureText(11), "WinExec gives 11 (Damaged or Invalid .EXE)");
    EXPECT_EQ(startFailureText(16),
              "WinExec gives 16 (Cannot run 2nd instance of this application)");
    EXPECT_EQ(startFailureText(0), "WinExec gives 0 (Out of memory)");
    EXPECT_EQ(startFailureText(15),
              "WinExec gives 15 (Cannot run Win 1.x-2.x .EXE in standard or 386 Enhanced mode)");
    // Codes 1 and 31 have no description of their own, so the number is repeated in the brackets.
    EXPECT_EQ(startFailureText(1), "WinExec gives 1 (error 1)");
    EXPECT_EQ(startFailureText(31), "WinExec gives 31 (error 31)");
    EXPECT_EQ(startFailureText(32), "");
}

} // namespace
} // namespace cli
