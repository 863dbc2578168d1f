#include "process_facts.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace plat {
namespace {

namespace fs = std::filesystem;

fs::path procPath(int pid, const char* name)
{
    return fs::path("/proc") / std::to_string(pid) / name;
}

// The files of /proc are read with the plain calls: a save reads several for every window.
std::string readWhole(const fs::path& file)
{
    std::string text;
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return text;
    char buffer[4096];
    for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;)
        text.append(buffer, std::size_t(got));
    ::close(fd);
    return text;
}

std::vector<std::string> argvOf(int pid)
{
    const std::string text = readWhole(procPath(pid, "cmdline"));
    std::vector<std::string> argv;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = text.find('\0', at);
        if (end == std::string::npos) end = text.size();
        argv.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return argv;
}

// One readlink, where the library's read_symlink asks lstat first.
fs::path linkOf(int pid, const char* name)
{
    char target[4096];
    const ssize_t length = ::readlink(procPath(pid, name).c_str(), target, sizeof target);
    if (length <= 0 || std::size_t(length) >= sizeof target) return {};
    return fs::path(std::string(target, std::size_t(length)));
}

// The interpreter and its one optional argument named by a script's "#!" line; nullopt when
// the file is no such script.
struct ScriptLine {
    std::string interpreter;
    std::string argument;
};

std::optional<ScriptLine> scriptLineOf(const fs::path& file)
{
    std::error_code error;
    if (!fs::is_regular_file(file, error)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    std::string line;
    if (!std::getline(in, line) || line.rfind("#!", 0) != 0) return std::nullopt;
    const std::string_view blanks = " \t\r";
    std::size_t start = line.find_first_not_of(blanks, 2);
    if (start == std::string::npos) return std::nullopt;
    std::size_t end = line.find_first_of(blanks, start);
    ScriptLine script{line.substr(start, end - start), ""};
    if (end != std::string::npos) {
        std::size_t rest = line.find_first_not_of(blanks, end);
        std::size_t last = line.find_last_not_of(blanks);
        if (rest != std::string::npos) script.argument = line.substr(rest, last + 1 - rest);
    }
    return script;
}

bool sameFile(const fs::path& a, const fs::path& b)
{
    std::error_code error;
    return fs::equivalent(a, b, error);
}

// The PATH a process was started with; the machine's own when its environment cannot be read.
std::string searchPathOf(int pid)
{
    const std::string environment = readWhole(procPath(pid, "environ"));
    for (std::size_t at = 0; at < environment.size();) {
        std::size_t end = environment.find('\0', at);
        if (end == std::string::npos) end = environment.size();
        if (environment.compare(at, 5, "PATH=") == 0)
            return environment.substr(at + 5, end - at - 5);
        at = end + 1;
    }
    const char* own = std::getenv("PATH");
    return own ? own : "";
}

// Where a bare name is found on the search path, as execvp finds it: the first folder that
// holds an executable file of that name (an empty entry is the working folder).
std::optional<fs::path> foundOnPath(const std::string& name, std::string_view searchPath,
                                    const fs::path& workingFolder)
{
    for (std::size_t at = 0; at <= searchPath.size();) {
        std::size_t end = searchPath.find(':', at);
        if (end == std::string_view::npos) end = searchPath.size();
        const std::string_view folder = searchPath.substr(at, end - at);
        const fs::path candidate = (folder.empty() ? workingFolder : fs::path(folder)) / name;
        if (::access(candidate.c_str(), X_OK) == 0 && !fs::is_directory(candidate))
            return candidate.lexically_normal();
        at = end + 1;
    }
    return std::nullopt;
}

// The kernel runs a script as its interpreter with argv: the interpreter as the "#!" line names
// it, the line's argument when it has one, the script's path, then the script's own arguments.
// With "#!/usr/bin/env NAME", env goes on to run NAME with argv NAME, the script, its arguments.
bool startsScript(const ScriptLine& line, const fs::path& executable,
                  const std::vector<std::string>& argv, std::size_t at)
{
    const bool direct = sameFile(line.interpreter, executable) &&
                        at == (line.argument.empty() ? 1u : 2u) &&
                        (line.argument.empty() || argv[1] == line.argument);
    const bool throughEnv =
        fs::path(line.interpreter).filename() == "env" && at == 1 && argv[0] == line.argument;
    return direct || throughEnv;
}

std::optional<int> intField(const std::string& stat, int field)
{
    // The fields after the command name, which stands in parentheses and may hold anything.
    std::size_t close = stat.rfind(')');
    if (close == std::string::npos) return std::nullopt;
    std::istringstream rest(stat.substr(close + 1));
    std::string word;
    for (int i = 3; i <= field; ++i)
        if (!(rest >> word)) return std::nullopt;
    try {
        return std::stoi(word);
    } catch (...) {
        return std::nullopt;
    }
}

struct Stat {
    int terminal = 0;        // the controlling terminal's device, 0 for none
    int foregroundGroup = 0; // the process group in that terminal's foreground
};

std::optional<Stat> statOf(int pid)
{
    const std::string text = readWhole(procPath(pid, "stat"));
    std::optional<int> terminal = intField(text, 7);
    std::optional<int> group = intField(text, 8);
    if (!terminal || !group) return std::nullopt;
    return Stat{*terminal, *group};
}

// The children of the process's main thread: a terminal emulator starts its shell from there.
std::vector<int> childrenOf(int pid)
{
    std::vector<int> children;
    const std::string text = readWhole(procPath(pid, "task") / std::to_string(pid) / "children");
    std::istringstream list(text);
    for (int child = 0; list >> child;) children.push_back(child);
    return children;
}

// The foreground process groups of the pseudo terminals that children of pid run on, other than
// pid's own terminal: the programs that a terminal emulator shows, one for each of its shells.
std::vector<int> foregroundsOfTerminal(int pid)
{
    std::vector<int> groups;
    const std::vector<int> children = childrenOf(pid);
    if (children.empty()) return groups;
    std::optional<Stat> own = statOf(pid);
    if (!own) return groups;
    for (int child : children) {
        std::optional<Stat> stat = statOf(child);
        if (stat && stat->terminal != 0 && stat->terminal != own->terminal &&
            stat->foregroundGroup > 0 &&
            std::find(groups.begin(), groups.end(), stat->foregroundGroup) == groups.end())
            groups.push_back(stat->foregroundGroup);
    }
    return groups;
}

} // namespace

fs::path startedName(const fs::path& executable, const std::string& first,
                     const fs::path& workingFolder, std::string_view searchPath)
{
    if (first.empty()) return executable;
    std::optional<fs::path> named;
    if (first.find('/') != std::string::npos)
        named = (workingFolder / first).lexically_normal(); // an absolute name stays whole
    else
        named = foundOnPath(first, searchPath, workingFolder);
    return named && sameFile(*named, executable) ? *named : executable;
}

ProcessProgram programOf(const fs::path& executable, const std::vector<std::string>& argv,
                         const fs::path& workingFolder, std::string_view searchPath)
{
    ProcessProgram found{executable, {}};
    if (!argv.empty()) found.program = startedName(executable, argv[0], workingFolder, searchPath);
    if (!argv.empty()) found.arguments.assign(argv.begin() + 1, argv.end());
    for (std::size_t at = 1; at < argv.size() && at <= 2; ++at) {
        const fs::path script = workingFolder / argv[at];
        std::optional<ScriptLine> line = scriptLineOf(script);
        if (!line || !startsScript(*line, executable, argv, at)) continue;
        found.program = script.lexically_normal();
        found.arguments.assign(argv.begin() + std::ptrdiff_t(at) + 1, argv.end());
        break;
    }
    return found;
}

ProcessProgram processProgram(int pid)
{
    const fs::path executable = linkOf(pid, "exe");
    if (executable.empty()) return {};
    return programOf(executable, argvOf(pid), linkOf(pid, "cwd"), searchPathOf(pid));
}

std::vector<std::string> processArguments(int pid)
{
    const std::vector<std::string> argv = argvOf(pid);
    // Without a second word there is no script to look for, and no argument.
    if (argv.size() < 2) return {};
    return programOf(linkOf(pid, "exe"), argv, linkOf(pid, "cwd"), {}).arguments;
}

std::optional<fs::path> processFolder(int pid, bool* isTerminal)
{
    std::vector<int> foregrounds;
    if (!isTerminal || *isTerminal) foregrounds = foregroundsOfTerminal(pid);
    if (isTerminal) *isTerminal = !foregrounds.empty();
    // The group's leader is the program the terminal started for that job. A terminal of
    // several shells (windows or tabs of one process) does not tell which is a window's own:
    // their folder counts only where they all agree, and none where they do not, never another
    // window's. A folder that no shell can give (they have gone) is the terminal's own.
    std::optional<fs::path> agreed;
    for (int group : foregrounds) {
        fs::path folder = linkOf(group, "cwd");
        if (folder.empty()) continue;
        if (agreed && *agreed != folder) return std::nullopt;
        agreed = folder;
    }
    if (agreed) return agreed;
    fs::path folder = linkOf(pid, "cwd");
    if (folder.empty()) return std::nullopt;
    return folder;
}

} // namespace plat
