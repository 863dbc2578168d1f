// Small host programs for the tests: shell scripts written into a temporary folder.
#pragma once

#include "disk/temp_folder.h"

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <thread>

// Writes a file below folder with these permission bits, and gives its path.
inline std::filesystem::path writeHostFile(const TempFolder& folder, const std::string& name,
                                           std::string_view text, mode_t mode)
{
    folder.write(name, text);
    std::filesystem::path path = folder.path() / name;
    ::chmod(path.c_str(), mode);
    return path;
}

inline std::filesystem::path writeScript(const TempFolder& folder, const std::string& name,
                                         std::string_view body)
{
    return writeHostFile(folder, name, "#!/bin/sh\n" + std::string(body) + "\n", 0755);
}

// Waits until a program has made the file that says it is ready; false after a long while, so
// that a broken program fails the test instead of hanging it.
inline bool waitForFile(const std::filesystem::path& path)
{
    for (int i = 0; i < 2000 && !std::filesystem::exists(path); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return std::filesystem::exists(path);
}
