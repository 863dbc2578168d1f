#include "world_folder.h"

#include "world.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace cli {

namespace {

std::string failedAt(const std::filesystem::path& dir, const std::error_code& error)
{
    return "cannot make the folder " + dir.string() + ": " + error.message();
}

} // namespace

std::string openWorld(const std::filesystem::path& dir)
{
    std::error_code error;
    if (std::filesystem::exists(dir, error)) {
        return checkWorld(dir);
    }
    if (error) return "cannot look at " + dir.string() + ": " + error.message();
    std::filesystem::path parent = dir.parent_path();
    if (!parent.empty() && !std::filesystem::create_directories(parent, error) && error)
        return failedAt(parent, error);
    return createWorld(dir);
}

std::string shellWorldFolder(std::filesystem::path& dir)
{
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    if (dataHome && *dataHome)
        dir = std::filesystem::path(dataHome) / "dorvalet" / "world";
    else if (home && *home)
        dir = std::filesystem::path(home) / ".local" / "share" / "dorvalet" / "world";
    else
        return "neither XDG_DATA_HOME nor HOME is set; name a world with --world DIR";
    return "";
}

TemporaryWorld::~TemporaryWorld()
{
    if (folder_.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

std::string TemporaryWorld::create()
{
    std::error_code error;
    std::filesystem::path base = std::filesystem::temp_directory_path(error);
    if (error) return "no folder for temporary files: " + error.message();
    std::string pattern = (base / "dorvalet-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        return "cannot make a temporary folder in " + base.string() + ": " + std::strerror(errno);
    folder_ = pattern;
    world_ = folder_ / "world";
    return createWorld(world_);
}

} // namespace cli
