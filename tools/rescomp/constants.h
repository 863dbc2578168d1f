// The names a resource script may use: the style and command-id constants of the Windows header,
// and the control statements with the class and the default style each one gives.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace rescomp {

std::optional<uint32_t> findConstant(std::string_view name);

struct ControlKind {
    const char* keyword;
    uint8_t classCode;
    uint32_t defaultStyle; // a style written in the statement is added to this
    bool sizeOptional;     // ICON may leave out its width and height: it takes the icon's size
    bool hasText = true;   // EDITTEXT has none: its text is what the user types
};

const ControlKind* findControlKind(std::string_view keyword);

// A DIALOG without STYLE gets what resource compilers have always given it.
uint32_t defaultDialogStyle();

} // namespace rescomp
