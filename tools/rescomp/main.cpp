// rescomp: compiles a resource script and the pixel files it names into a C++ source that
// defines the program's resource table.
//
//   rescomp SCRIPT.rc OUTPUT.cpp TABLE_NAME
#include "compile.h"
#include "emit.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace {

// Written beside the output and renamed over it, so that a failed run never leaves half a
// source for the next build to compile.
void writeFile(const std::filesystem::path& path, const std::string& contents)
{
    std::filesystem::path temporary = path;
    temporary += ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << contents;
        if (!out.flush()) throw std::runtime_error("cannot write " + temporary.string());
    }
    std::filesystem::rename(temporary, path);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: rescomp SCRIPT.rc OUTPUT.cpp TABLE_NAME\n");
        return 2;
    }
    try {
        std::filesystem::path script = argv[1];
        auto resources = rescomp::compileScript(script);
        writeFile(argv[2], rescomp::emitSource(resources, argv[3], script.filename().string()));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "rescomp: %s\n", error.what());
        return 1;
    }
    return 0;
}
