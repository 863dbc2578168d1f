/*
 * Pairs each built-in program's name with its entry point and its resources; STANDIN has no
 * resources.
 */
#include "builtins.h"

#include "progman.h"
#include "program_image.h"
#include "standin.h"

namespace cli {

std::vector<plat::BuiltinProgram> builtinPrograms()
{
    return {
        {"DORVALET", WinMain, dorvaletResources},
        {"PROGMAN", ProgmanMain, progmanResources},
        {"STANDIN", StandInMain, nullptr},
    };
}

} // namespace cli
