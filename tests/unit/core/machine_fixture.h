// A small machine for the platform's own tests: a fresh world in a temporary folder with the
// Windows directory, Program Manager and USER.EXE, the stand-in, and any test programs.
#pragma once

#include "machine.h"
#include "standin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace plat::test {

class MachineTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        // A parameterized test's name holds a '/', which must not make a folder of its own.
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '-');
        root_ = std::filesystem::temp_directory_path() /
                ("dorvalet-core-" + std::to_string(::getpid()) + "-" + name);
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "C" / "WINDOWS" / "SYSTEM");
    }

    void TearDown() override
    {
        machine_.reset();
        std::filesystem::remove_all(root_);
    }

    // Makes the machine with these test programs besides the stand-in, and boots it.
    Machine& boot(std::vector<BuiltinProgram> programs = {})
    {
        programs.push_back({"STANDIN", StandInMain, nullptr});
        machine_ = std::make_unique<Machine>(
            root_, MachineSettings{}, std::move(programs),
            [this](std::string_view line) { transcript.emplace_back(line); });
        program("C:\\WINDOWS\\PROGMAN.EXE", {"title=Program Manager"});
        program("C:\\WINDOWS\\SYSTEM\\USER.EXE", {"library=yes"});
        machine_->boot();
        return *machine_;
    }

    // A program file with these key=value lines.
    void program(const std::string& path, std::initializer_list<std::string> keys)
    {
        std::string text = "MZ Windows 3.x program\r\n";
        for (const std::string& key : keys) text += key + "\r\n";
        ASSERT_TRUE(machine_ ? bool(machine_->writeFile(path, text)) : writeBeforeBoot(path, text));
    }

    // The top-level windows of a module, top-most first.
    std::vector<WindowView> windowsOf(const std::string& module)
    {
        std::vector<WindowView> found;
        for (const WindowView& window : machine_->desktop().windows)
            if (window.module == module) found.push_back(window);
        return found;
    }

    // The folder that holds one folder per DOS drive.
    const std::filesystem::path& drivesRoot() const { return root_; }

    std::vector<std::string> transcript;

  private:
    bool writeBeforeBoot(const std::string& path, const std::string& text)
    {
        Machine scratch(root_, MachineSettings{}, {}, {});
        return bool(scratch.writeFile(path, text));
    }

    std::filesystem::path root_;
    std::unique_ptr<Machine> machine_;
};

} // namespace plat::test
