/*
 * Checks that each command in the syntax table has an action findAction can find by name.
 */
#include "grammar.h"
#include "session.h"

#include <gtest/gtest.h>

namespace cli {
namespace {

TEST(CommandTable, EveryCommandThatAScriptMayUseHasAnAction)
{
    for (const CommandSyntax& command : commandSyntaxes())
        EXPECT_NE(findAction(command.name), nullptr) << command.name;
}

} // namespace
} // namespace cli
