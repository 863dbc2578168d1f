// Worlds: a world is a folder that holds the machine's settings (world.ini) and its drives
// (drives/C is C:\). A new world is a copy of the default world built into the program.
#pragma once

#include "machine.h" // plat::MachineSettings

#include <filesystem>
#include <string>
#include <string_view>

namespace cli {

// Writes the embedded default world into dir (made if missing). Refuses a dir that is not empty.
// Returns an error message, empty on success.
std::string createWorld(const std::filesystem::path& dir);

// Empty when dir is a world, else why not ("DIR is not a world: it has no world.ini").
std::string checkWorld(const std::filesystem::path& dir);

// Reads and writes DIR/world.ini; an error message, empty on success. Settings that the file
// does not name keep their defaults; on an error, settings is left as it was.
std::string loadSettings(const std::filesystem::path& dir, plat::MachineSettings& settings);
std::string saveSettings(const std::filesystem::path& dir, const plat::MachineSettings& settings);

// The `setting NAME VALUE` command: windows-version 3.10 (major.minor), screen 640x480,
// windows-directory C:\WINDOWS. Validates and applies; an error message, empty on success.
std::string applySetting(std::string_view name, std::string_view value, plat::MachineSettings& s);

std::filesystem::path drivesOf(const std::filesystem::path& world); // DIR/drives

} // namespace cli
