#include "world.h"

#include "default_world.h"
#include "dos_name_rules.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace cli {

namespace {

constexpr std::string_view kSettingsFile = "world.ini";
constexpr std::string_view kSection = "machine";
// The longest path MS-DOS keeps for a directory, drive and root included.
constexpr std::size_t kMaxDirectoryLength = 66;

// A number of at most maxDigits decimal digits, and nothing else.
std::optional<int> digitsValue(std::string_view text, std::size_t maxDigits)
{
    if (text.empty() || text.size() > maxDigits) return std::nullopt;
    if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::string applyVersion(std::string_view value, plat::MachineSettings& s)
{
    std::size_t dot = value.find('.');
    std::optional<int> major = digitsValue(value.substr(0, dot), 1);
    std::optional<int> minor =
        dot == std::string_view::npos ? std::nullopt : digitsValue(value.substr(dot + 1), 2);
    if (!major || !minor || *major < 1)
        return "windows-version '" + std::string(value) +
               "' is not a version: give MAJOR.MINOR, a major of 1 to 9 and a minor of 0 to 99, "
               "such as 3.10";
    s.versionMajor = *major;
    s.versionMinor = *minor;
    return {};
}

std::string applyScreen(std::string_view value, plat::MachineSettings& s)
{
    std::size_t by = value.find_first_of("xX");
    std::optional<int> width = digitsValue(value.substr(0, by), 4);
    std::optional<int> height =
        by == std::string_view::npos ? std::nullopt : digitsValue(value.substr(by + 1), 4);
    if (!width || !height || *width < 320 || *height < 200 || *width > 4096 || *height > 4096)
        return "screen '" + std::string(value) +
               "' is not a screen size: give WIDTHxHEIGHT, 320 to 4096 wide and 200 to 4096 "
               "high, such as 640x480";
    s.screenWidth = *width;
    s.screenHeight = *height;
    return {};
}

// Why a Windows directory, upper-cased, is not a full DOS path to a folder; empty when it is.
std::string directoryProblem(std::string_view path)
{
    if (path.size() < 3 || path[0] < 'A' || path[0] > 'Z' || path[1] != ':' || path[2] != '\\')
        return "it must begin with a drive letter, a colon and a backslash";
    if (path.size() > kMaxDirectoryLength)
        return "it is longer than " + std::to_string(kMaxDirectoryLength) + " characters";
    for (std::size_t at = 3; at < path.size();) {
        std::size_t end = std::min(path.find('\\', at), path.size());
        std::string_view name = path.substr(at, end - at);
        if (!plat::isValidDosName(name))
            return "'" + std::string(name) + "' is not a name DOS accepts";
        at = end + 1;
    }
    return {};
}

std::string applyWindowsDirectory(std::string_view value, plat::MachineSettings& s)
{
    std::string path = plat::upperDos(value);
    if (path.size() > 3 && path.back() == '\\') path.pop_back();
    if (std::string problem = directoryProblem(path); !problem.empty())
        return "windows-directory '" + std::string(value) +
               "' is not a full DOS path such as C:\\WINDOWS: " + problem;
    s.windowsDirectory = path;
    return {};
}

// The DOS PATH: full DOS paths of folders, separated by ';'.
std::string applyDosPath(std::string_view value, plat::MachineSettings& s)
{
    std::string path;
    std::string_view rest = value;
    while (!rest.empty()) {
        std::size_t end = rest.find(';');
        std::string folder(rest.substr(0, end));
        std::transform(folder.begin(), folder.end(), folder.begin(),
                       [](char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; });
        if (folder.size() > 3 && folder.back() == '\\') folder.pop_back();
        if (std::string problem = directoryProblem(folder); !problem.empty())
            return "dos-path '" + std::string(value) + "' holds '" + folder +
                   "', which is not a full DOS path such as C:\\APPS: " + problem;
        path += (path.empty() ? "" : ";") + folder;
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    s.dosPath = path;
    return {};
}

struct SettingRule {
    std::string_view name;
    std::string (*apply)(std::string_view value, plat::MachineSettings& s);
};

constexpr SettingRule kSettings[] = {
    {"windows-version", applyVersion},
    {"screen", applyScreen},
    {"windows-directory", applyWindowsDirectory},
    {"dos-path", applyDosPath},
};

std::string_view trimmed(std::string_view text)
{
    std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// Applies one line of world.ini; an error message without the place, empty when it was fine.
std::string applyLine(std::string_view line, bool& inSection, std::vector<std::string>& seen,
                      plat::MachineSettings& s)
{
    if (line.empty() || line.front() == ';' || line.front() == '#') return {};
    if (line.front() == '[') {
        if (line.back() != ']') return "a section header must end with ']'";
        inSection = trimmed(line.substr(1, line.size() - 2)) == kSection;
        if (!inSection)
            return "unknown section " + std::string(line) + ": world.ini has [machine] only";
        return {};
    }
    std::size_t equals = line.find('=');
    if (equals == std::string_view::npos)
        return "expected NAME=VALUE or [machine], found '" + std::string(line) + "'";
    if (!inSection) return "a setting must stand in the [machine] section";
    std::string name(trimmed(line.substr(0, equals)));
    if (std::find(seen.begin(), seen.end(), name) != seen.end()) return name + " is given twice";
    seen.push_back(name);
    return applySetting(name, trimmed(line.substr(equals + 1)), s);
}

std::string writeWholeFile(const fs::path& path, const void* data, std::size_t size)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(data), std::streamsize(size));
    out.close();
    return out ? std::string() : "cannot write " + path.string();
}

} // namespace

std::string applySetting(std::string_view name, std::string_view value, plat::MachineSettings& s)
{
    for (const SettingRule& rule : kSettings)
        if (rule.name == name) return rule.apply(value, s);
    return "unknown setting '" + std::string(name) +
           "': the settings are windows-version, screen, windows-directory and dos-path";
}

std::string createWorld(const fs::path& dir)
{
    std::error_code code;
    if (fs::exists(dir, code)) {
        if (!fs::is_directory(dir, code)) return dir.string() + " is not a folder";
        if (!fs::is_empty(dir, code) || code)
            return dir.string() + " is not empty: a new world needs an empty or new folder";
    }
    fs::create_directories(dir, code);
    if (code) return "cannot make the folder " + dir.string() + ": " + code.message();

    const EmbeddedFile* files = defaultWorldFiles();
    for (std::size_t i = 0; i < defaultWorldFileCount(); ++i) {
        fs::path target = dir / fs::path(files[i].path);
        fs::create_directories(target.parent_path(), code);
        if (code)
            return "cannot make the folder " + target.parent_path().string() + ": " +
                   code.message();
        if (std::string error = writeWholeFile(target, files[i].data, files[i].size);
            !error.empty())
            return error;
    }
    return {};
}

std::string checkWorld(const fs::path& dir)
{
    std::error_code code;
    std::string notAWorld = dir.string() + " is not a world: ";
    if (!fs::exists(dir, code)) return notAWorld + "it does not exist";
    if (!fs::is_directory(dir, code)) return notAWorld + "it is not a folder";
    if (!fs::is_regular_file(dir / kSettingsFile, code)) return notAWorld + "it has no world.ini";
    if (!fs::is_directory(drivesOf(dir), code)) return notAWorld + "it has no drives folder";
    return {};
}

std::string loadSettings(const fs::path& dir, plat::MachineSettings& settings)
{
    fs::path file = dir / kSettingsFile;
    std::ifstream in(file, std::ios::binary);
    if (!in) return "cannot read " + file.string();

    plat::MachineSettings loaded;
    bool inSection = false;
    std::vector<std::string> seen;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        std::string error = applyLine(trimmed(line), inSection, seen, loaded);
        if (!error.empty()) return file.string() + ":" + std::to_string(number) + ": " + error;
    }
    if (in.bad()) return "cannot read " + file.string();
    settings = loaded;
    return {};
}

std::string saveSettings(const fs::path& dir, const plat::MachineSettings& settings)
{
    char minor[4];
    std::snprintf(minor, sizeof minor, "%02d", settings.versionMinor % 100);
    std::ostringstream text;
    text << "[" << kSection << "]\n"
         << "windows-version=" << settings.versionMajor << "." << minor << "\n"
         << "screen=" << settings.screenWidth << "x" << settings.screenHeight << "\n"
         << "windows-directory=" << settings.windowsDirectory << "\n";
    if (!settings.dosPath.empty()) text << "dos-path=" << settings.dosPath << "\n";
    std::string contents = text.str();

    // Written beside world.ini and renamed over it, so that a world never has half a file.
    fs::path file = dir / kSettingsFile;
    fs::path temporary = dir / "world.ini.new";
    if (std::string error = writeWholeFile(temporary, contents.data(), contents.size());
        !error.empty())
        return error;
    std::error_code code;
    fs::rename(temporary, file, code);
    if (code) {
        std::string error = "cannot replace " + file.string() + ": " + code.message();
        fs::remove(temporary, code);
        return error;
    }
    return {};
}

fs::path drivesOf(const fs::path& world)
{
    return world / "drives";
}

} // namespace cli
