// The rules of DOS names, as the disk room applies them to every path, for whoever else checks a
// name before it reaches the disk (the command's settings, the shell's completion).
#pragma once

#include <string>
#include <string_view>

namespace plat {

// Upper-casing changes only the letters a to z, as DOS does for file names.
char upperDosChar(char c);
std::string upperDos(std::string_view text);

bool isDosSeparator(char c); // '\' and '/'

// True for one name of a path that DOS accepts: no control characters or DEL, none of
// < > | " * ? : + , ; = [ ], neither separator (DOS takes '/' for '\', so a name holding either
// would be read as two), and not a name made of dots alone. Blanks and bytes above 127 are names'
// own, as DOS keeps them.
bool isValidDosName(std::string_view name);

} // namespace plat
