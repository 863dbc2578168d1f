// A folder of its own for each test, with a WIN.INI that the test writes as someone outside the
// machine would, and a store on it whose reports are collected.
#pragma once

#include "profile_store.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace plat::testing {

// Reads a file whole, or gives nullopt when it cannot.
inline std::optional<std::string> slurp(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class ProfileFixture : public ::testing::Test {
  protected:
    ProfileFixture()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "profile-XXXXXX").string();
        folder = mkdtemp(pattern.data());
        ini = folder / "WIN.INI";
    }
    ~ProfileFixture() override
    {
        store_.reset();
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add);
        std::filesystem::remove_all(folder);
    }

    // As an editor saves: a new file put in the old one's place.
    void writeIni(std::string_view bytes)
    {
        std::filesystem::path temporary = folder / "editor.tmp";
        std::ofstream(temporary, std::ios::binary).write(bytes.data(), bytes.size());
        std::filesystem::rename(temporary, ini);
    }
    std::string iniText() const { return slurp(ini).value_or("<no WIN.INI>"); }

    ProfileStore& store()
    {
        if (!store_)
            store_ = std::make_unique<ProfileStore>(
                ini, [this](std::string_view message) { reports.emplace_back(message); });
        return *store_;
    }
    void dropStore() { store_.reset(); }

    // GetProfileString with a NULL default, into a buffer of the given size.
    std::string read(const char* section, const char* key, int size = 256)
    {
        std::string buffer(static_cast<std::size_t>(size), '#');
        int count = store().getString(section, key, nullptr, buffer.data(), size);
        return buffer.substr(0, static_cast<std::size_t>(count));
    }

    std::filesystem::path folder;
    std::filesystem::path ini;
    std::vector<std::string> reports;

  private:
    std::unique_ptr<ProfileStore> store_;
};

} // namespace plat::testing
