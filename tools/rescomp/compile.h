// From a resource script to the resources a program image holds: each icon group with its
// images, then each dialog, in the order the script gives them.
#pragma once

#include "encode.h"

#include <filesystem>
#include <string>
#include <vector>

namespace rescomp {

struct CompiledResource {
    std::string type;        // a C++ expression: RT_GROUP_ICON, RT_ICON or RT_DIALOG
    std::string name;        // a C++ expression: a quoted name or MAKEINTRESOURCE(n)
    std::string description; // for the reader of the generated source
    Bytes bytes;
};

// Pixel files are looked for beside the script. Throws std::runtime_error with file:line.
std::vector<CompiledResource> compileScript(const std::filesystem::path& script);

std::string readTextFile(const std::filesystem::path& path);

} // namespace rescomp
