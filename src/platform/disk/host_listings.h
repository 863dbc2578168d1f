// The names of a host folder, looked up without regard to case. A folder of the host such as
// /usr/bin holds thousands of names, and reading it costs a millisecond; WinExec looks its program
// up three times, and a restore starts many. So the host's drive keeps what it read of its last
// folders and uses it again while the folder is unchanged: the same inode, whose change time is
// the same as when it was read and lay at least a second before that reading, so that a change
// made after it cannot carry the same time. A listing is read again after a few seconds in any
// case, for file systems that do not keep the change time of a folder.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace plat {

// The name in folder whose upper-cased form is `upper`, the first in sorted order when several
// are; empty when none is. With `remember` the folder's names are kept for the next lookups.
// The error of reading the folder goes to `code`.
std::string spellingIn(const std::filesystem::path& folder, std::string_view upper, bool remember,
                       std::error_code& code);

} // namespace plat
