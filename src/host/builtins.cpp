/*
 * Pairs each built-in program's name with its entry function and resources; STANDIN has none.
 */
#include "builtins.h"

#include "program_image.h"
#include "standin.h"

namespace host {

std::vector<plat::BuiltinProgram> builtinPrograms()
{
    return {
        {"DORVALET", WinMain, dorvaletResources},
        {"STANDIN", StandInMain, nullptr},
    };
}

} // namespace host
