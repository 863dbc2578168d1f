// Whether a host process holds a connection to an X display: one of its open files is a Unix
// socket whose other end the display's server accepted on its own socket (/tmp/.X11-unix/XN, or
// the abstract name of the same path). The kernel says which socket is whose peer, so nothing a
// client says of itself comes into it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace plat {

// The names a local server of that display listens on ("/tmp/.X11-unix/X3", and the same with a
// NUL in front for the abstract one); none for a display that is reached over the network.
std::vector<std::string> displaySocketNames(std::string_view display);

// True when the process holds a socket connected to a socket of one of those names. False when
// it holds none, or when its open files or the kernel's table of sockets cannot be read.
bool holdsConnectionTo(int pid, const std::vector<std::string>& socketNames);

} // namespace plat
