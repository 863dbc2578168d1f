// The programs built into this binary, which the program files of the simulated disk name:
// Dorvalet itself and the stand-in that plays every other program.
#pragma once

#include "machine.h"

#include <vector>

namespace cli {

std::vector<plat::BuiltinProgram> builtinPrograms();

} // namespace cli
