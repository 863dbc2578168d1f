// Private profiles: the INI files other than WIN.INI that programs read and write by name
// (GetPrivateProfileString), each with the reading and writing rules of WIN.INI and made durable
// at the same moments.
//
// A store is opened at the first call that names its file and kept until the next boot; a name
// without a directory is a file of the Windows directory, as on Windows.
#pragma once

#include "profile_store.h"

#include <filesystem>
#include <map>
#include <memory>

namespace plat {

class PrivateProfiles {
  public:
    explicit PrivateProfiles(ProfileReporter reporter) : reporter_(std::move(reporter)) {}

    ProfileStore& store(const std::filesystem::path& hostFile);
    void flush(); // every store's pending changes
    void reset(); // at boot, after a flush

  private:
    ProfileReporter reporter_;
    std::map<std::filesystem::path, std::unique_ptr<ProfileStore>> stores_;
};

} // namespace plat
