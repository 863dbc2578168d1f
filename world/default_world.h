// The default world, built into the program so that nothing has to be installed: every file of
// world/default in the source tree, with its path relative to the world's folder.
#pragma once

#include <cstddef>

namespace cli {

struct EmbeddedFile {
    const char* path; // relative, '/' separators
    const unsigned char* data;
    std::size_t size;
};

const EmbeddedFile* defaultWorldFiles();
std::size_t defaultWorldFileCount();

} // namespace cli
