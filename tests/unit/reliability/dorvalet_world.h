// A world of its own for each test, made from the default world in a temporary folder, and a
// machine on it with Dorvalet and the stand-in, whose transcript is kept. The test writes WIN.INI
// as a user would, then plays a session through the operator's door.
#pragma once

#include "builtins.h"
#include "machine.h"
#include "world.h"
#include "world_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace reliability {

constexpr const char* kDorvalet = "C:\\DORVALET\\DORVALET.EXE";

inline std::optional<std::string> slurp(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class DorvaletWorld {
  public:
    DorvaletWorld()
    {
        std::string error = world_.create();
        if (!error.empty()) throw std::runtime_error(error);
    }
    ~DorvaletWorld() { dropMachine(); }

    std::filesystem::path drives() const { return cli::drivesOf(world_.path()); }
    std::filesystem::path winIni() const { return drives() / "C" / "WINDOWS" / "WIN.INI"; }
    // A folder beside the world, outside every drive, that goes with it.
    std::filesystem::path outsideFolder() const { return world_.path().parent_path() / "outside"; }

    // As an editor saves: a new file put in the old one's place.
    void writeIni(std::string_view bytes) const
    {
        std::filesystem::path temporary = winIni().parent_path() / "EDITOR.TMP";
        std::ofstream(temporary, std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        std::filesystem::rename(temporary, winIni());
    }
    std::string iniText() const { return slurp(winIni()).value_or("<no WIN.INI>"); }

    plat::Machine& machine()
    {
        if (!machine_)
            machine_ = std::make_unique<plat::Machine>(
                drives(), plat::MachineSettings{}, cli::builtinPrograms(),
                [this](std::string_view line) { transcript.emplace_back(line); });
        return *machine_;
    }
    void dropMachine() { machine_.reset(); }

    // Windows starts, then Dorvalet, and its restore runs; every box that comes up on the way is
    // answered with its first button, and its text kept.
    void bootAndRestore()
    {
        machine().boot();
        answerBoxes();
        machine().start(kDorvalet);
        answerBoxes();
    }
    void answerBoxes()
    {
        for (int answered = 0; answered < 1000; ++answered) {
            machine().wait(std::nullopt);
            std::optional<plat::WindowView> box = machine().topBox();
            if (!box || !box->waitsForUser) return;
            boxes.push_back(box->boxText);
            ASSERT_TRUE(bool(machine().answer(box->buttons.at(0))));
        }
        FAIL() << "boxes keep coming up";
    }
    // Ends the session, answering Yes to "Save this session?".
    void endSession()
    {
        for (int answered = 0; !machine().endSession(); ++answered) {
            std::optional<plat::WindowView> box = machine().topBox();
            ASSERT_TRUE(box && box->waitsForUser) << "the session neither ends nor asks";
            ASSERT_LT(answered, 1000);
            boxes.push_back(box->boxText);
            ASSERT_TRUE(bool(machine().answer(box->buttons.at(0))));
        }
    }

    std::vector<std::string> warnings() const
    {
        std::vector<std::string> found;
        for (const std::string& line : transcript)
            if (line.rfind("warning: ", 0) == 0) found.push_back(line);
        return found;
    }
    std::vector<plat::WindowView> windowsOf(std::string_view module)
    {
        std::vector<plat::WindowView> found;
        for (const plat::WindowView& window : machine().desktop().windows)
            if (window.module == module) found.push_back(window);
        return found;
    }

    std::vector<std::string> transcript;
    std::vector<std::string> boxes;

  private:
    cli::TemporaryWorld world_;
    std::unique_ptr<plat::Machine> machine_;
};

} // namespace reliability
