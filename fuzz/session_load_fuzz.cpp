// Fuzz target: Dorvalet's restore and save over any WIN.INI.
//
// The input is WIN.INI itself: whatever its session section and its [windows] section hold
// (every key, value and length a user could write), a whole machine runs on it. Windows starts
// (and with it the programs of load= and run=), the user starts Dorvalet, its restore runs,
// every box that comes up is answered, and the session ends with a save. The sanitizers watch
// every buffer on the way; at the end the machine must have ended and the session section must
// hold what a save writes, whatever it held before (also when the file held two session sections:
// the save takes out both).
#include "builtins.h"
#include "fuzz_files.h"
#include "machine.h"
#include "world.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The most boxes one run answers: a session section names at most 256 programs, each of which
// may fail to start with a box of its own.
constexpr int kMaxAnswers = 600;

[[noreturn]] void fail(const std::string& what)
{
    std::fprintf(stderr, "session_load_fuzz: %s\n", what.c_str());
    std::abort();
}

void require(bool holds, const std::string& what)
{
    if (!holds) fail(what);
}

// The default world, made once for the process; each input only puts its own WIN.INI in it.
class FuzzWorld {
  public:
    FuzzWorld() : folder_("session-fuzz")
    {
        std::string error = cli::createWorld(world());
        require(error.empty(), "cannot make the world: " + error);
        std::string settingsError = cli::loadSettings(world(), settings_);
        require(settingsError.empty(), "cannot read the world's settings: " + settingsError);
    }
    std::filesystem::path world() const { return folder_.path() / "world"; }
    std::filesystem::path drives() const { return cli::drivesOf(world()); }
    std::filesystem::path winIni() const { return drives() / "C" / "WINDOWS" / "WIN.INI"; }
    const plat::MachineSettings& settings() const { return settings_; }

  private:
    fuzz::Folder folder_;
    plat::MachineSettings settings_;
};

// The transcript is kept for the check that no warning came up. With DORVALET_FUZZ_TRANSCRIPT
// set, it also goes to standard error, to show what an input that fails made the machine do.
plat::TranscriptSink transcriptSink(std::vector<std::string>& warnings)
{
    bool shown = std::getenv("DORVALET_FUZZ_TRANSCRIPT") != nullptr;
    return [&warnings, shown](std::string_view line) {
        if (line.rfind("warning: ", 0) == 0) warnings.emplace_back(line);
        if (shown) std::fprintf(stderr, "  %.*s\n", static_cast<int>(line.size()), line.data());
    };
}

// Presses the first button of every box that waits (Yes for "Save this session?", OK for a
// warning), letting time pass in between, until none comes up any more.
void answerBoxes(plat::Machine& machine)
{
    for (int answered = 0;; ++answered) {
        machine.wait(std::nullopt);
        std::optional<plat::WindowView> box = machine.topBox();
        if (!box || !box->waitsForUser) return;
        require(answered < kMaxAnswers, "boxes keep coming up");
        require(!box->buttons.empty(), "a box without buttons waits for the user");
        require(bool(machine.answer(box->buttons.front())), "a box's own button cannot be pressed");
    }
}

void endSession(plat::Machine& machine)
{
    for (int answered = 0; !machine.endSession(); ++answered) {
        std::optional<plat::WindowView> box = machine.topBox();
        require(box && box->waitsForUser, "the session neither ends nor waits for the user");
        require(answered < kMaxAnswers, "the end of the session keeps asking");
        std::string button = box->buttons.empty() ? "OK" : box->buttons.front();
        require(bool(machine.answer(button)), "a box's own button cannot be pressed");
    }
}

// Signed decimal within 16 bits: a minus sign for a negative number, no plus sign, no leading
// zeros.
bool isSignedNumber(std::string_view text)
{
    std::string_view digits = text.substr(!text.empty() && text.front() == '-' ? 1 : 0);
    if (digits.empty() || digits.size() > 5 || (digits.size() > 1 && digits.front() == '0'))
        return false;
    for (char c : digits)
        if (c < '0' || c > '9') return false;
    long value = std::stol(std::string(text));
    return value >= -32768 && value <= 32767 && text != "-0";
}

// The fields a save may write behind the five numbers, each once and in this order: normal=
// with four coordinates, dir= with a directory (in quotes when it holds a blank), args= to the
// end of the value.
void checkLaterFields(const std::string& key, const std::string& value, std::string_view rest)
{
    const auto starts = [&](std::string_view prefix) {
        return rest.substr(0, prefix.size()) == prefix;
    };
    if (starts("normal=")) {
        rest.remove_prefix(7);
        std::string_view numbers = rest.substr(0, rest.find(' '));
        rest.remove_prefix(numbers.size());
        for (int i = 0; i < 4; ++i) {
            std::string_view number = numbers.substr(0, numbers.find(','));
            require(isSignedNumber(number), key + " has a normal place out of 16 bits: " + value);
            numbers.remove_prefix(std::min(numbers.size(), number.size() + 1));
        }
        if (!rest.empty()) rest.remove_prefix(1);
    }
    if (starts("dir=")) {
        rest.remove_prefix(4);
        const bool quoted = !rest.empty() && rest.front() == '"';
        std::size_t end = quoted ? rest.find('"', 1) + 1 : rest.find(' ');
        require(!quoted || end != 0, key + " has an unterminated directory: " + value);
        rest.remove_prefix(std::min(rest.size(), end));
        if (!rest.empty()) rest.remove_prefix(1);
    }
    require(rest.empty() || starts("args="), key + " has a field of no kind: " + value);
}

// A window key as a save writes it: a file name without blanks, then the show command and the
// four coordinates, each after one blank, then the later fields; 255 characters at most.
void checkWindowValue(const std::string& key, const std::string& value)
{
    std::vector<std::string_view> fields;
    std::string_view rest = value;
    for (std::size_t blank;
         fields.size() < 6 && (blank = rest.find(' ')) != std::string_view::npos;) {
        fields.push_back(rest.substr(0, blank));
        rest.remove_prefix(blank + 1);
    }
    if (fields.size() < 6) {
        fields.push_back(rest);
        rest = {};
    }
    require(value.size() <= 255, key + " is longer than loading reads: " + value);
    require(fields.size() == 6 && !fields[0].empty(), key + " is not a window's record: " + value);
    require(fields[1] == "1" || fields[1] == "3" || fields[1] == "7",
            key + " has no show command: " + value);
    for (std::size_t i = 2; i < 6; ++i)
        require(isSignedNumber(fields[i]), key + " has a coordinate out of 16 bits: " + value);
    checkLaterFields(key, value, rest);
}

void checkSavedSection(plat::Machine& machine)
{
    std::vector<std::string> keys = machine.profileKeys("Dorvalet");
    require(keys.size() >= 2 && keys[0] == "Autosave" && keys[1] == "Autoload",
            "the saved section does not begin with Autosave and Autoload");
    require(keys.size() <= 2 + 256, "the saved section holds more than 256 windows");
    for (std::size_t i = 2; i < keys.size(); ++i) {
        std::string expected = "Win" + std::to_string(i - 2);
        require(keys[i] == expected, "the saved section has " + keys[i] + " for " + expected);
        checkWindowValue(keys[i], machine.profileRead("Dorvalet", keys[i]).value_or(""));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static FuzzWorld world;
    static plat::profile::ScopedFileOps fast(fuzz::fileOpsWithoutFsync());
    std::string_view text(reinterpret_cast<const char*>(data), size);
    fuzz::writeWholeFile(world.winIni(), text);
    std::vector<std::string> warnings;
    {
        plat::Machine machine(world.drives(), world.settings(), cli::builtinPrograms(),
                              transcriptSink(warnings));
        machine.boot();
        answerBoxes(machine);
        machine.start("C:\\DORVALET\\DORVALET.EXE");
        answerBoxes(machine);
        bool saved = machine.module("C:\\DORVALET\\DORVALET.EXE").running > 0;
        endSession(machine);
        require(!machine.booted(), "the session did not end");
        require(machine.module("C:\\DORVALET\\DORVALET.EXE").lastExitCode == 0,
                "Dorvalet did not end with exit code 0");
        if (saved) checkSavedSection(machine);
    }
    // Every write Dorvalet makes is one the store takes, into a WIN.INI it can read and replace.
    require(warnings.empty(), "the machine warned: " + (warnings.empty() ? "" : warnings[0]));
    return 0;
}
