// The names of DOS paths: which characters a name may hold, and how DOS upper-cases them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace plat {

// Upper-casing changes only the letters a to z, as DOS does for file names.
char upperDosChar(char c);
std::string upperDos(std::string_view text);

bool isDosSeparator(char c); // '\' and '/'

// True for one name of a path, upper case, that DOS accepts: no control characters, none of
// < > | " * ? : + , ; = [ ], and not a name made of dots alone.
bool isValidDosName(std::string_view name);

// Splits text at its separators onto parts: names are upper-cased, repeated separators collapse,
// "." is dropped and ".." takes the last part off. False for a bad name or a ".." above the root.
bool appendDosParts(std::string_view text, std::vector<std::string>& parts);

std::string joinDosParts(const std::vector<std::string>& parts, std::size_t count);

} // namespace plat
