// Windows-1252, the character set of every string a program hands the machine, turned into the
// UTF-8 that SVG and cairo take.
#pragma once

#include "windows_1252.h"

#include <string>
#include <string_view>

namespace picture {

using plat::appendUtf8;
using plat::codePointOf;
// The text as UTF-8: a tab becomes a blank, control characters and unassigned bytes are left out.
std::string utf8Of(std::string_view cp1252);

} // namespace picture
