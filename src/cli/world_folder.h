// Where the command finds its world: a folder the user names (made from the embedded default
// when it does not exist yet), the shell's own under the user's data folder, or a temporary
// one that goes when the run ends.
#pragma once

#include <filesystem>
#include <string>

namespace cli {

// Makes the world from the default when the folder does not exist; refuses a folder that is
// not a world. The reason when the world cannot be used.
std::string openWorld(const std::filesystem::path& dir);

// $XDG_DATA_HOME/dorvalet/world, or ~/.local/share/dorvalet/world; the reason when neither
// variable says where.
std::string shellWorldFolder(std::filesystem::path& dir);

// A fresh world from the default in a temporary folder, removed with this object.
class TemporaryWorld {
  public:
    TemporaryWorld() = default;
    ~TemporaryWorld();
    TemporaryWorld(const TemporaryWorld&) = delete;
    TemporaryWorld& operator=(const TemporaryWorld&) = delete;

    std::string create(); // the reason when it cannot be made
    const std::filesystem::path& path() const { return world_; }

  private:
    std::filesystem::path folder_;
    std::filesystem::path world_;
};

} // namespace cli
