// What the shell completes the word under the cursor to: the first word of a line to a command,
// the word after "expect" to an expectation, and a word that begins with a drive letter and a
// colon to the DOS paths of the world's disk. The choice is a pure function of the line and of
// what a lister says a folder holds, so that the libedit binding only asks and hands on.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

struct FolderEntry {
    std::string name; // as the host spells it
    bool folder = false;
};

// The entries of a folder of the world's disk, named by its drive letter and the names of the
// folders below the drive's root, all upper case; nullopt when there is no such folder.
using FolderLister = std::function<std::optional<std::vector<FolderEntry>>(
    char drive, const std::vector<std::string>& folders)>;

struct CompletionSources {
    std::vector<std::string> commands;     // what the first word of a line completes to
    std::vector<std::string> expectations; // what the word after "expect" completes to
    FolderLister listFolder;               // what a DOS path completes to
};

// The candidates for `word`, which follows the words `before` on the line: commands and
// expectations in the order given, paths sorted.
std::vector<std::string> completionsFor(const std::vector<std::string>& before,
                                        std::string_view word, const CompletionSources& sources);

// The DOS paths that `word` (a drive letter, a colon and maybe more) completes to, as DOS names
// them: upper case, backslashes, and a backslash behind a folder. Names that DOS would refuse
// are left out.
std::vector<std::string> dosPathCompletions(std::string_view word, const FolderLister& listFolder);

// Lists a folder of the world's drives folder (drives/C holds C:\) as the disk finds it: each
// name without regard to case, and no symbolic link followed or listed.
std::optional<std::vector<FolderEntry>> listWorldFolder(const std::filesystem::path& drives,
                                                        char drive,
                                                        const std::vector<std::string>& folders);

} // namespace cli
