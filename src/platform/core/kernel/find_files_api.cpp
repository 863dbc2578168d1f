// MS-DOS Find First File and Find Next File (interrupt 21h, functions 4Eh and 4Fh): the names
// in one folder that match "*.EXT" or "*.*", in sorted order. Each task has one search at a
// time, as each DOS program has its own disk transfer area.
#include "kernel_state.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

using namespace plat;

namespace {

bool matches(const std::string& name, const std::string& extension)
{
    if (extension == "*") return true;
    std::size_t dot = name.rfind('.');
    return dot != std::string::npos && equalFolded(name.substr(dot + 1), extension);
}

int copyNext(Task* task, LPSTR name, int size)
{
    KernelState& m = kernelState();
    auto found = m.searches.find(task);
    if (found == m.searches.end() || found->second.names.empty()) return 18; // no more files
    std::string next = found->second.names.front();
    found->second.names.erase(found->second.names.begin());
    if (!name || size <= 0 || next.size() >= std::size_t(size)) return 18;
    std::memcpy(name, next.c_str(), next.size() + 1);
    return 0;
}

} // namespace

int WINAPI DosFindFirst(LPCSTR pattern, LPSTR name, int size)
{
    KernelState& m = kernelState();
    Task* task = currentTask();
    if (!pattern || !task) return 2;
    std::string text(pattern);
    std::size_t slash = text.rfind('\\');
    std::string folderText = slash == std::string::npos ? "." : text.substr(0, slash);
    std::string wild = slash == std::string::npos ? text : text.substr(slash + 1);
    if (wild.substr(0, 2) != "*.") return 2; // only "*.EXT" and "*.*"
    std::optional<DosPath> folder = m.disk.parse(folderText);
    std::optional<std::filesystem::path> host = folder ? m.disk.locate(*folder) : std::nullopt;
    if (!host || !m.disk.isDirectory(*folder)) return 3;
    FileSearch search;
    std::error_code code;
    for (const auto& entry : std::filesystem::directory_iterator(*host, code)) {
        std::string entryName = entry.path().filename().string();
        std::error_code kind;
        if (entry.is_regular_file(kind) && matches(entryName, wild.substr(2)))
            search.names.push_back(entryName);
    }
    std::sort(search.names.begin(), search.names.end());
    m.searches[task] = std::move(search);
    return copyNext(task, name, size);
}

int WINAPI DosFindNext(LPSTR name, int size)
{
    return copyNext(currentTask(), name, size);
}
