#include "completion.h"

#include "dos_name_rules.h"

#include <algorithm>
#include <system_error>

namespace cli {

namespace fs = std::filesystem;

namespace {

bool looksLikeDosPath(std::string_view word)
{
    char drive = plat::upperDosChar(word.empty() ? '\0' : word[0]);
    return word.size() >= 2 && drive >= 'A' && drive <= 'Z' && word[1] == ':';
}

// A name that a completed word can hold: one DOS takes, and no blank, which would end the word
// of a script line. A name that begins with a dot is a hidden file of the host's, which the
// completion leaves out as a shell's does.
bool isCompletableName(std::string_view name)
{
    return plat::isValidDosName(name) && name.front() != '.' &&
           name.find(' ') == std::string_view::npos;
}

// The folders between the drive's root and the last separator, upper-cased; false for a way that
// climbs above the root.
bool folderNames(std::string_view way, std::vector<std::string>& folders)
{
    while (!way.empty()) {
        std::size_t cut = 0;
        while (cut < way.size() && !plat::isDosSeparator(way[cut])) ++cut;
        std::string_view name = way.substr(0, cut);
        way.remove_prefix(cut < way.size() ? cut + 1 : cut);
        if (name.empty() || name == ".") continue;
        if (name != "..") {
            folders.push_back(plat::upperDos(name));
        } else if (folders.empty()) {
            return false;
        } else {
            folders.pop_back();
        }
    }
    return true;
}

// The real folder in parent whose name, upper-cased, is name; the one already spelled so wins.
std::optional<fs::path> findFolder(const fs::path& parent, const std::string& name)
{
    std::error_code code;
    std::optional<fs::path> found;
    for (fs::directory_iterator it(parent, code), end; !code && it != end; it.increment(code)) {
        std::string entry = it->path().filename().string();
        if (plat::upperDos(entry) != name || !fs::is_directory(it->symlink_status(code))) continue;
        if (entry == name) return it->path();
        if (!found || it->path() < *found) found = it->path();
    }
    return found;
}

} // namespace

std::vector<std::string> dosPathCompletions(std::string_view word, const FolderLister& listFolder)
{
    if (!looksLikeDosPath(word) || !listFolder) return {};
    char drive = plat::upperDosChar(word[0]);
    std::string_view rest = word.substr(2);
    // A path from the current directory of a drive is left alone: that directory is the
    // machine's, which a prompt between two steps does not ask.
    if (!rest.empty() && !plat::isDosSeparator(rest.front())) return {};
    std::size_t last = rest.empty() ? 0 : rest.find_last_of("\\/");
    std::string partial = plat::upperDos(rest.empty() ? rest : rest.substr(last + 1));
    std::vector<std::string> folders;
    if (!rest.empty() && !folderNames(rest.substr(0, last), folders)) return {};
    std::optional<std::vector<FolderEntry>> entries = listFolder(drive, folders);
    if (!entries) return {};

    std::string prefix = std::string(1, drive) + ":\\";
    for (const std::string& folder : folders) prefix += folder + "\\";
    std::vector<std::string> candidates;
    for (const FolderEntry& entry : *entries) {
        std::string name = plat::upperDos(entry.name);
        if (!isCompletableName(name) || name.compare(0, partial.size(), partial) != 0) continue;
        candidates.push_back(prefix + name + (entry.folder ? "\\" : ""));
    }
    std::sort(candidates.begin(), candidates.end());
    // Two host names that differ only in case are one DOS name.
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
    return candidates;
}

std::vector<std::string> completionsFor(const std::vector<std::string>& before,
                                        std::string_view word, const CompletionSources& sources)
{
    if (looksLikeDosPath(word)) return dosPathCompletions(word, sources.listFolder);
    const std::vector<std::string>* words = nullptr;
    if (before.empty())
        words = &sources.commands;
    else if (before.size() == 1 && before[0] == "expect")
        words = &sources.expectations;
    else
        return {};
    std::vector<std::string> candidates;
    for (const std::string& candidate : *words)
        if (candidate.compare(0, word.size(), word) == 0) candidates.push_back(candidate);
    return candidates;
}

std::optional<std::vector<FolderEntry>> listWorldFolder(const fs::path& drives, char drive,
                                                        const std::vector<std::string>& folders)
{
    std::optional<fs::path> folder = findFolder(drives, std::string(1, plat::upperDosChar(drive)));
    for (const std::string& name : folders) {
        if (!folder) return std::nullopt;
        folder = findFolder(*folder, name);
    }
    if (!folder) return std::nullopt;
    std::vector<FolderEntry> entries;
    std::error_code code;
    for (fs::directory_iterator it(*folder, code), end; !code && it != end; it.increment(code)) {
        fs::file_status status = it->symlink_status(code);
        if (code) break;
        if (fs::is_directory(status) || fs::is_regular_file(status))
            entries.push_back({it->path().filename().string(), fs::is_directory(status)});
    }
    return entries;
}

} // namespace cli
