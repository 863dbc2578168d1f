// What a resource script says, once parsed: icon groups naming their pixel files, and dialog
// templates with their controls. Nothing here is encoded yet.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rescomp {

struct IconGroupStatement {
    std::string name;
    std::vector<std::string> imageFiles; // as written, relative to the script's folder
    int line = 0;
};

struct ControlStatement {
    uint8_t classCode = 0; // 0x80 button, 0x82 static
    std::string text;
    int id = 0;
    int x = 0, y = 0, cx = 0, cy = 0;
    uint32_t style = 0;
};

struct DialogStatement {
    std::string name;
    int x = 0, y = 0, cx = 0, cy = 0;
    uint32_t style = 0;
    std::string caption;
    std::vector<ControlStatement> controls;
};

struct ResourceScript {
    std::vector<IconGroupStatement> iconGroups;
    std::vector<DialogStatement> dialogs;
};

// Throws std::runtime_error with file:line for anything the script gets wrong.
ResourceScript parseScript(std::string_view source, const std::string& file);

} // namespace rescomp
