// Reading a program's resources: finding one by type and name, decoding an icon group into
// pixels, and parsing a dialog template.
#pragma once

#include "views.h"

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace plat {

const RESOURCEENTRY* findResource(LPRESOURCETABLE table, LPCSTR type, LPCSTR name);

// The best image of an icon group (the most colours), as pixels; nullopt when the group or its
// image is missing or malformed.
std::optional<IconImage> decodeIconGroup(LPRESOURCETABLE table, LPCSTR name);

struct DialogItem {
    int x = 0, y = 0, cx = 0, cy = 0; // dialog units
    int id = 0;
    DWORD style = 0;
    std::string className; // "BUTTON", "EDIT", "STATIC", ...
    std::string text;
};

struct DialogTemplate {
    DWORD style = 0;
    int x = 0, y = 0, cx = 0, cy = 0;
    std::string menu;
    std::string className;
    std::string caption;
    std::vector<DialogItem> items;
};

// The 16-bit dialog template format; nullopt when the bytes end early or hold what it lacks.
std::optional<DialogTemplate> parseDialogTemplate(const BYTE* data, DWORD size);

} // namespace plat
