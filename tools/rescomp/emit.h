// The generated C++ source: one byte array per resource and the program's resource table,
// ended by an entry whose type is NULL, as the machine's loader expects.
#pragma once

#include "compile.h"

#include <string>
#include <vector>

namespace rescomp {

std::string emitSource(const std::vector<CompiledResource>& resources, const std::string& tableName,
                       const std::string& scriptName);

} // namespace rescomp
