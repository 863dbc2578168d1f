// WIN.INI as the operator reads it: the lines of the file, or those of one section (its header
// and every line up to the next header), as they stand in the file.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

// A CR, an LF or a CR LF ends a line. Section names compare without regard to the case of A-Z;
// of two sections of one name the first is the one shown. No lines for a missing section.
std::vector<std::string> profileLines(std::string_view text,
                                      std::optional<std::string_view> section);

} // namespace cli
