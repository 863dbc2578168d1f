/*
 * Answers the demo command with a message and kExitBadCall, whatever the options.
 */
#include "demo.h"

#include "exit_codes.h"

#include <iostream>

namespace host {

int runDemo(const DemoOptions&)
{
    std::cerr << "dorvalet: demo is not built yet\n";
    return kExitBadCall;
}

} // namespace host
