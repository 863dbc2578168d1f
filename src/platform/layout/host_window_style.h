// The window style the machine gives a host program's window: the style of the frame it draws
// around it (host_frame.h, hostFrameKindFor), so that the painter draws what that geometry
// describes.
#pragma once

#include <cstdint>

namespace plat {

uint32_t hostWindowStyle(bool dialog, bool undecorated);

} // namespace plat
