// The host's files under their DOS names on drive Z:, and the file names of host modules.
//
// A host file is known to the machine by the DOS path that reaches it on Z:: /usr/bin/xclock is
// Z:\USR\BIN\XCLOCK. Not every host path has one: DOS refuses some characters, and the session
// that Dorvalet records cannot hold every name, so such files get no module file name at all.
#pragma once

#include "disk.h"

#include <filesystem>
#include <optional>
#include <string>

namespace plat {

// The Z: path of an absolute host path below hostRoot, in upper case. nullopt when the path is
// not below hostRoot, holds a "." or "..", or holds a name DOS cannot show: one with a backslash
// (it would split in two), a character DOS refuses, or dots alone.
std::optional<DosPath> hostDosPath(const std::filesystem::path& hostPath,
                                   const std::filesystem::path& hostRoot = "/");

// The module file name of the host file at hostPath: its Z: path as text, or "" when it has none
// that can be recorded and found again. A module with no file name is never recorded, which is
// better than one recorded wrong. So a name is "" when:
// - the disk has no drive Z:, or the path has no Z: path;
// - it is longer than kLongestModuleFileName: a name cut to fit would name another file;
// - it holds a blank: the session records a window as its file name, a blank and numbers, so a
//   blank inside the name would end it there;
// - the Z: path leads to another file: of /usr/bin/HEAD and /usr/bin/head, the Z: name
//   Z:\USR\BIN\HEAD finds the upper-case one, so the other cannot be started again by its name.
std::string hostModuleFileName(const Disk& disk, const std::filesystem::path& hostPath);

// Dorvalet asks for module file names with a buffer size of 79, which holds 78 characters and the
// NUL, so a longer name would reach it cut.
constexpr std::size_t kLongestModuleFileName = 78;

} // namespace plat
