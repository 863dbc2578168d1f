/*
 * Uses the runtime folder given in the environment, or makes one and later deletes it with
 * everything in it. The made_ flag carries the ownership: it is true for a folder made here,
 * passes along on a move, and is cleared when removal begins, so a given folder is left alone.
 */
#include "xsession/runtime_folder.h"

#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace xsession {
namespace fs = std::filesystem;

namespace {

// nftw's callback has no room for a state of its own.
thread_local int removalFailures = 0;

// Returns 0 even on failure so that nftw goes on and removes what it can; the count tells remove()
// that something stayed. FTW_DP is a folder whose contents were already visited.
int removeEntry(const char* path, const struct stat*, int kind, struct FTW*)
{
    const int result = kind == FTW_DP ? ::rmdir(path) : ::unlink(path);
    if (result != 0) ++removalFailures;
    return 0;
}

fs::path temporaryFolder()
{
    const char* given = std::getenv("TMPDIR");
    // A relative or empty TMPDIR is passed over for /tmp.
    if (given && fs::path(given).is_absolute()) return given;
    return "/tmp";
}

} // namespace

RuntimeFolder RuntimeFolder::giveOrMake(std::string& problem)
{
    const char* given = std::getenv("XDG_RUNTIME_DIR");
    std::error_code error;
    if (given && fs::path(given).is_absolute() && fs::is_directory(given, error))
        return RuntimeFolder(given, false);
    // mkdtemp writes the final name over the X's in this string, which then serves as the path.
    std::string pattern = (temporaryFolder() / "dorvalet-runtime-XXXXXX").string();
    // mkdtemp makes the folder with mode 0700, the mode that XDG_RUNTIME_DIR must have.
    if (!::mkdtemp(pattern.data())) {
        problem = "cannot make a runtime folder in " + temporaryFolder().string() + ": " +
                  std::strerror(errno);
        return RuntimeFolder({}, false);
    }
    return RuntimeFolder(pattern, true);
}

RuntimeFolder::RuntimeFolder(RuntimeFolder&& other) noexcept
    : path_(std::move(other.path_)), made_(std::exchange(other.made_, false))
{
}

RuntimeFolder& RuntimeFolder::operator=(RuntimeFolder&& other) noexcept
{
    if (this != &other) {
        std::string ignored;
        // The folder held so far is removed before its path is overwritten, as nothing else would
        // remember it.
        remove(ignored);
        path_ = std::move(other.path_);
        made_ = std::exchange(other.made_, false);
    }
    return *this;
}

RuntimeFolder::~RuntimeFolder()
{
    std::string ignored;
    remove(ignored);
}

bool RuntimeFolder::remove(std::string& problem)
{
    if (!made_) return true;
    // Cleared before the walk, so removal is tried once: a later call, the destructor's included,
    // returns at the line above.
    made_ = false;
    removalFailures = 0;
    // FTW_MOUNT keeps the walk on the folder's own file system; FTW_PHYS follows no link.
    const int walked = ::nftw(path_.c_str(), removeEntry, 16, FTW_DEPTH | FTW_PHYS | FTW_MOUNT);
    if (walked != 0 || removalFailures != 0) {
        problem = "the session's runtime folder " + path_.string() +
                  " could not be removed whole (something is still mounted or open in it)";
        return false;
    }
    return true;
}

} // namespace xsession
