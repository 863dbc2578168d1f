// Errors of rescomp's inputs. Every one names the file and the line, so that the person who
// edits a resource script or a pixel file can go straight to the fault.
#pragma once

#include <stdexcept>
#include <string>

namespace rescomp {

[[noreturn]] inline void failAt(const std::string& file, int line, const std::string& what)
{
    throw std::runtime_error(file + ":" + std::to_string(line) + ": " + what);
}

} // namespace rescomp
