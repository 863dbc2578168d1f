// The icon of a freedesktop desktop entry on the host: its Icon key, an absolute path or a name
// looked up in the hicolor theme and /usr/share/pixmaps, the PNG image nearest 32 pixels.
#pragma once

#include "views.h"

#include <filesystem>
#include <optional>

namespace host {

std::optional<plat::IconImage> desktopEntryIcon(const std::filesystem::path& entry);

} // namespace host
