// The desktop entry files of a list of folders, one for each desktop-file id.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace plat {

struct DesktopFile {
    std::string id; // its path below the folder, '/' made '-': "kde/konsole.desktop" is
                    // "kde-konsole.desktop"
    std::filesystem::path file;
};

// Every *.desktop file below the folders, of each id the one in the earliest folder (within one
// folder, the first by path), in the order found. Folders that are missing or cannot be read add
// nothing; folders reached through symbolic links are not entered, so a link cannot lead round.
std::vector<DesktopFile> desktopFiles(const std::vector<std::filesystem::path>& folders);

} // namespace plat
